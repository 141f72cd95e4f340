#pragma once
// ImageSwapButton: a button that swaps its sprite's name by state (normal, hover, pressed,
// disabled). Disabling it also disables its object's collider, so it takes no touches.
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/SheetImage.h"

namespace engine::ui {

class ImageSwapButton : public Component {
 public:
  ImageSwapButton();

  Ref<SheetImage> target;        // none: the sprite on the own object (taken at creation)
  std::string normalSprite;
  std::string hoverSprite;
  std::string pressedSprite;
  std::string disabledSprite;

  bool isEnabled() const { return isEnabled_; }
  void SetIsEnabled(bool enabled);  // the look and the collider follow; usable before creation

  void OnCreate() override;
  void OnShow() override;

 private:
  void OnHover(bool over);
  void OnPress(bool pressed);
  void Apply(const std::string& name);
  void ApplyState();
  bool isEnabled_ = true;
  bool hovered_ = false;
};

}  // namespace engine::ui
