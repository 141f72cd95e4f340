/*
 * Chooses a sprite name from the enabled, hovered and pressed state. Hover and press events set it
 * directly, while ApplyState recomputes it on creation, on show and when the enabled state
 * changes.
 */
#include "engine/ui/ImageSwapButton.h"

#include "engine/SceneObject.h"
#include "engine/ui/HitBox.h"

namespace engine::ui {

ImageSwapButton::ImageSwapButton() {
  Handle("OnHover", &ImageSwapButton::OnHover);
  Handle("OnPress", &ImageSwapButton::OnPress);
}

void ImageSwapButton::OnCreate() {
  if (!target) target = sceneObject()->GetComponent<SheetImage>();
  ApplyState();
}

void ImageSwapButton::OnShow() {
  hovered_ = false;
  ApplyState();
}

void ImageSwapButton::SetIsEnabled(bool enabled) {
  isEnabled_ = enabled;
  // Without an object yet only the flag is stored; OnCreate applies it later.
  if (sceneObject()) ApplyState();
}

void ImageSwapButton::OnHover(bool over) {
  // Recorded even while disabled, so enabling again under the pointer picks the hover sprite.
  hovered_ = over;
  if (isEnabled_) Apply(over ? hoverSprite : normalSprite);
}

void ImageSwapButton::OnPress(bool pressed) {
  if (!isEnabled_) return;
  Apply(pressed ? pressedSprite : (hovered_ ? hoverSprite : normalSprite));
}

void ImageSwapButton::Apply(const std::string& name) {
  // An empty name leaves the sprite as it is.
  if (SheetImage* s = target.Get(); s && !name.empty()) s->spriteName = name;
}

void ImageSwapButton::ApplyState() {
  if (HitBox* c = sceneObject()->GetComponent<HitBox>()) c->SetEnabled(isEnabled_);
  Apply(isEnabled_ ? (hovered_ ? hoverSprite : normalSprite) : disabledSprite);
}

}  // namespace engine::ui
