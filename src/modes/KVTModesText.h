#pragma once
// Text look-ups and small label setters of the mode screens and rows; each copes with a
// missing data manager or widget.
#include <string>
#include <string_view>

#include "data/KVTDataManager.h"
#include "data/KVTGlobal.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/text/Text.h"
#include "engine/ui/TextLabel.h"
#include "shell/KVTCtrlManager.h"

namespace modes_text {

inline std::u16string Text(std::u16string_view category, std::u16string_view key) {
  KVTDataManager* data = KVTDataManager::inst();
  return data ? data->GetString(category, key) : std::u16string{};
}
inline std::u16string Text(std::u16string_view category, int number) {
  KVTDataManager* data = KVTDataManager::inst();
  return data ? data->GetString(category, number) : std::u16string{};
}
// The name of a club's nation code.
inline std::u16string NationName(const std::u16string& clubNation) {
  KVTDataManager* data = KVTDataManager::inst();
  return data ? data->GetNationCode(KVTGlobal::ParseClubNation(clubNation)).szName : std::u16string{};
}
inline void Toast(const std::u16string& text) {
  if (KVTCtrlManager* controls = KVTCtrlManager::inst()) controls->ActiveMessage(text);
}
inline void Set(const engine::Ref<engine::ui::TextLabel>& label, std::u16string text) {
  if (engine::ui::TextLabel* l = label.Get()) l->text = std::move(text);
}
inline void SetAlpha(engine::ui::Widget* w, float a) {
  if (w) w->SetAlpha(a);
}

}  // namespace modes_text
