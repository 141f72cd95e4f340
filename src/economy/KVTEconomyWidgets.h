/*
 * Creates child objects that carry one kind of UI component, and reads or writes those components
 * through engine::Ref handles. The builders all start from Node, while the setters resolve the
 * handle first and do nothing when it is empty, so a dialog can fill its fields without testing
 * each one. Texts stay UTF-16, except sprite names, which are converted to UTF-8.
 */
#pragma once
// Small builders and setters shared by the shop, equipment and event dialogs of this folder.
#include <string>
#include <string_view>

#include "data/KVTDataManager.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/text/Text.h"
#include "engine/ui/ImageSwapButton.h"
#include "engine/ui/SheetImage.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UI.h"
#include "shell/KVTButtonMessage.h"

namespace kvt::economy::widgets {

// The parent must not be null: the new object is created in the parent's world and placed under
// it.
inline engine::SceneObject* Node(engine::SceneObject* parent, const std::string& name) {
  return parent->world().CreateObject(name, parent);
}
inline engine::ui::TextLabel* MakeLabel(engine::SceneObject* parent, const std::string& name) {
  return Node(parent, name)->AddComponent<engine::ui::TextLabel>();
}
inline engine::ui::SheetImage* MakeSprite(engine::SceneObject* parent, const std::string& name) {
  return Node(parent, name)->AddComponent<engine::ui::SheetImage>();
}
// A button `name` that sends `message` (with `parameter`) to `target` when tapped; no cool-down.
inline engine::ui::ImageSwapButton* MakeButton(engine::SceneObject* parent, engine::SceneObject* target,
                                               const std::string& name, const char* message, int parameter = 0) {
  // The message name has to match one that the target handles. The swap button is returned because
  // callers enable or disable it later; the hit box and message stay on the same object.
  engine::SceneObject* o = Node(parent, name);
  o->AddComponent<engine::ui::HitBox>()->size = {160, 60, 0};
  auto* msg = o->AddComponent<Kavetor::KVTButtonMessage>();
  msg->target = target;
  msg->functionName = message;
  msg->parameter = parameter;
  msg->m_fCooldown = 0;
  return o->AddComponent<engine::ui::ImageSwapButton>();
}

inline void SetLabel(const engine::Ref<engine::ui::TextLabel>& label, std::u16string text) {
  if (engine::ui::TextLabel* l = label.Get()) l->text = std::move(text);
}
// An empty handle reads as an empty text, so a missing label and a blank one look the same to the
// caller.
inline std::u16string LabelText(const engine::Ref<engine::ui::TextLabel>& label) {
  return label ? label->text : std::u16string();
}
inline void SetSprite(const engine::Ref<engine::ui::SheetImage>& sprite, std::u16string_view name) {
  if (engine::ui::SheetImage* s = sprite.Get()) s->spriteName = engine::text::ToUtf8(name);
}
inline void SetShown(const engine::Ref<engine::SceneObject>& o, bool shown) {
  if (engine::SceneObject* obj = o.Get()) obj->SetActive(shown);
}
inline void EnableButton(const engine::Ref<engine::ui::ImageSwapButton>& button, bool enabled) {
  if (engine::ui::ImageSwapButton* b = button.Get()) b->SetIsEnabled(enabled);
}
// A missing button counts as disabled.
inline bool IsEnabled(const engine::Ref<engine::ui::ImageSwapButton>& button) { return button && button->isEnabled(); }

// Gives an empty text while no data manager exists.
inline std::u16string Str(std::u16string_view category, std::u16string_view key) {
  return KVTDataManager::HasInstance() ? KVTDataManager::inst()->GetString(category, key) : std::u16string();
}
// Plain decimal digits without grouping, so 12000 becomes "12000" and -5 becomes "-5".
inline std::u16string Num(int n) { return engine::text::FromUtf8(std::to_string(n)); }
// The text after the first five characters; empty for a text of five or fewer.
inline std::u16string DropFive(const std::u16string& s) { return s.size() > 5 ? s.substr(5) : std::u16string(); }

}  // namespace kvt::economy::widgets
