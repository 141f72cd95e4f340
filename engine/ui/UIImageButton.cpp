/*
 * Shows a button's state by changing the name of a sprite. The pointer handlers switch the look
 * directly, while ApplyState rebuilds it from the stored flags and sets the collider to match, so
 * a disabled button takes no touches.
 */
#include "engine/ui/UIImageButton.h"

#include "engine/GameObject.h"
#include "engine/ui/BoxCollider.h"

namespace engine::ui {

UIImageButton::UIImageButton() {
  Handle("OnHover", &UIImageButton::OnHover);
  Handle("OnPress", &UIImageButton::OnPress);
}

void UIImageButton::OnCreate() {
  if (!target) target = gameObject()->GetComponent<UISprite>();
  ApplyState();
}

void UIImageButton::OnShow() {
  // A button shown again starts without the hover look it may have had when hidden.
  hovered_ = false;
  ApplyState();
}

void UIImageButton::SetIsEnabled(bool enabled) {
  isEnabled_ = enabled;
  // Without an object only the flag is stored, and OnCreate applies it later.
  if (gameObject()) ApplyState();
}

void UIImageButton::OnHover(bool over) {
  hovered_ = over;
  if (isEnabled_) Apply(over ? hoverSprite : normalSprite);
}

void UIImageButton::OnPress(bool pressed) {
  if (!isEnabled_) return;
  Apply(pressed ? pressedSprite : (hovered_ ? hoverSprite : normalSprite));
}

void UIImageButton::Apply(const std::string& name) {
  // An empty name leaves the sprite unchanged.
  if (UISprite* s = target.Get(); s && !name.empty()) s->spriteName = name;
}

void UIImageButton::ApplyState() {
  if (BoxCollider* c = gameObject()->GetComponent<BoxCollider>()) c->SetEnabled(isEnabled_);
  Apply(isEnabled_ ? (hovered_ ? hoverSprite : normalSprite) : disabledSprite);
}

}  // namespace engine::ui
