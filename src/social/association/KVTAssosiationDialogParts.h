#pragma once
// Shared pieces of the association dialogs: opening and closing with the modal blocker, their
// scene parts (inputs, buttons, tier toggles), texts and the building cost lookups.
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/ui/ImageSwapButton.h"
#include "engine/ui/TextField.h"
#include "engine/ui/TextLabel.h"

class KVTCtrl;

namespace kvt::social::asso {

inline constexpr int kBuildingCount = 5;  // buildings 1 (FootballStadium) to 5 (ClubOffice)

// Shows the dialog with its blocker / hides it and removes the blocker.
void Open(KVTCtrl& dialog);
void Close(KVTCtrl& dialog);

// The current screen's toggle "btnTab1" of `group` switched on.
void InitToggle(int group);

std::u16string Label(std::u16string_view key);  // ("label", key)
std::u16string Text(std::u16string_view category, std::u16string_view key);

void SetText(engine::Ref<engine::ui::TextLabel>& label, std::u16string text);
void Enable(engine::Ref<engine::ui::ImageSwapButton>& button, bool enabled);
bool Enabled(const engine::Ref<engine::ui::ImageSwapButton>& button);
void Clear(engine::Ref<engine::ui::TextField>& field);

// The name in `field` passes the name rules and the word filter (the masked text goes back into
// the field; a masked word shows client message 1).
bool CheckName(engine::Ref<engine::ui::TextField>& field);

// A building index 1..5.
bool IsBuilding(int buffIndex);
// iParam[buffIndex - 1] of a row; none for an index outside 1..5 or a row without the column.
std::optional<int> BuildingParam(const std::vector<int>& iParam, int buffIndex);
// "[030303]Lv.[-]{from} ▶ [030303]Lv.[-]{to}"
std::u16string LevelStep(int from, int to);

// ---- scene parts of the dialogs' layouts ----
engine::Ref<engine::ui::TextField> MakeInput(engine::SceneObject* root, const char* name, float x, float y);
engine::Ref<engine::ui::ImageSwapButton> MakeButton(engine::SceneObject* root, const char* name, const char* message,
                                                    float x, float y);
// A toggle `name` of `group` sending `message` with `parameter`.
engine::SceneObject* MakeToggle(engine::SceneObject* root, const std::string& name, int group, const char* message,
                                int parameter, float x, float y);
engine::Ref<engine::ui::TextLabel> MakeText(engine::SceneObject* root, const std::string& name, float x, float y);

}  // namespace kvt::social::asso
