/*
 * Takes the null handling and the widget assembly off the association dialogs. Managers and widget
 * references are tested here, so a missing one becomes a skipped step, an empty text or false, and
 * the dialogs can call without checks of their own. The Make functions create objects under the
 * dialog's root and return what the dialog keeps, while Open and Close tie the dialog's visibility
 * to the manager's collider.
 */
#include "social/association/KVTAssosiationDialogParts.h"

#include "club/KVTClubNameCheck.h"
#include "club/KVTClubWidgets.h"
#include "data/KVTDataManager.h"
#include "engine/World.h"
#include "engine/text/Text.h"
#include "engine/ui/HitBox.h"
#include "engine/ui/ToggleSwitch.h"
#include "shell/KVTButtonMessage.h"
#include "shell/KVTCtrl.h"
#include "shell/KVTCtrlManager.h"
#include "shell/KVTPanel.h"
#include "shell/KVTPanelManager.h"

namespace ui = engine::ui;

namespace kvt::social::asso {

// Pair this with Close on the same dialog: the collider is set and released by the dialog's own
// scene object, so hiding the object directly would skip the release.
void Open(KVTCtrl& dialog) {
  dialog.sceneObject()->SetActive(true);
  if (KVTCtrlManager* cm = KVTCtrlManager::inst()) cm->SetCollider(dialog.sceneObject());
}

void Close(KVTCtrl& dialog) {
  dialog.sceneObject()->SetActive(false);
  if (KVTCtrlManager* cm = KVTCtrlManager::inst()) cm->ReleaseCollider(dialog.sceneObject());
}

// Goes through whichever screen is current, so a dialog need not know where it was opened. With no
// panel manager or no such screen, nothing is switched.
void InitToggle(int group) {
  KVTPanelManager* pm = KVTPanelManager::inst();
  if (KVTPanel* screen = pm ? pm->GetPanel(pm->GetCurPanel()) : nullptr) screen->InitToggle(group);
}

std::u16string Text(std::u16string_view category, std::u16string_view key) {
  const KVTDataManager* dm = KVTDataManager::inst();
  return dm ? dm->GetString(category, key) : std::u16string{};
}
std::u16string Label(std::u16string_view key) { return Text(u"label", key); }

void SetText(engine::Ref<ui::TextLabel>& label, std::u16string text) {
  if (ui::TextLabel* l = label.Get()) l->text = std::move(text);
}
void Enable(engine::Ref<ui::ImageSwapButton>& button, bool enabled) {
  if (ui::ImageSwapButton* b = button.Get()) b->SetIsEnabled(enabled);
}
// A missing button counts as disabled, so this stays false even after Enable was called with true
// on an empty reference.
bool Enabled(const engine::Ref<ui::ImageSwapButton>& button) { return button.Get() && button->isEnabled(); }
void Clear(engine::Ref<ui::TextField>& field) {
  if (ui::TextField* f = field.Get()) f->SetValue(u"");
}

// A missing field fails the check, so a caller may dereference the field once this returns true.
// The check can rewrite the text, so read the value afterwards, not before.
bool CheckName(engine::Ref<ui::TextField>& field) {
  ui::TextField* f = field.Get();
  return f && kvt::club::CheckClubName(*f);
}

bool IsBuilding(int buffIndex) { return buffIndex >= 1 && buffIndex <= kBuildingCount; }

std::optional<int> BuildingParam(const std::vector<int>& iParam, int buffIndex) {
  // Buildings count from 1 and columns from 0: with three values, building 3 reads iParam[2] and
  // building 4 gives none. The range test is needed besides the size test, because index 0 would
  // pass the latter and then read before the first element.
  if (!IsBuilding(buffIndex) || iParam.size() < static_cast<size_t>(buffIndex)) return std::nullopt;
  return iParam[static_cast<size_t>(buffIndex - 1)];
}

std::u16string LevelStep(int from, int to) {
  return engine::text::Format(u"[030303]Lv.[-]{0} \u25B6 [030303]Lv.[-]{1}", from, to);
}

engine::Ref<ui::TextField> MakeInput(engine::SceneObject* root, const char* name, float x, float y) {
  engine::SceneObject* obj = root->world().CreateObject(name, root);
  obj->transform().localPosition = {x, y, 0};
  obj->AddComponent<ui::HitBox>()->size = {400, 50, 0};
  kvt::club::MakeLabel(obj, "Label", 0, 0);
  return engine::Ref<ui::TextField>(obj->AddComponent<ui::TextField>());
}

// The message should be a name that the dialog on root registers with Handle, as
// KVTAssosiationNameDialog does for "OnClickApply".
engine::Ref<ui::ImageSwapButton> MakeButton(engine::SceneObject* root, const char* name, const char* message, float x,
                                            float y) {
  engine::SceneObject* obj = kvt::club::MakeButton(root, root, name, message, x, y);
  return engine::Ref<ui::ImageSwapButton>(obj->AddComponent<ui::ImageSwapButton>());
}

// The message and the switch sit on one object. The parameter tells toggles of a group apart, so
// they can share a single handler on root.
engine::SceneObject* MakeToggle(engine::SceneObject* root, const std::string& name, int group, const char* message,
                                int parameter, float x, float y) {
  engine::SceneObject* obj = root->world().CreateObject(name, root);
  obj->transform().localPosition = {x, y, 0};
  obj->AddComponent<ui::HitBox>()->size = {160, 60, 0};
  auto* msg = obj->AddComponent<Kavetor::KVTButtonMessage>();
  msg->target = root;
  msg->functionName = message;
  msg->parameter = parameter;
  msg->m_fCooldown = 0;
  obj->AddComponent<ui::ToggleSwitch>()->group = group;
  return obj;
}

engine::Ref<ui::TextLabel> MakeText(engine::SceneObject* root, const std::string& name, float x, float y) {
  return engine::Ref<ui::TextLabel>(kvt::club::MakeLabel(root, name, x, y));
}

}  // namespace kvt::social::asso
