#pragma once
// SheetImage: a widget that shows one sprite of an atlas, whole, sliced, tiled or filled.
#include <string>

#include "engine/ui/SpriteSheet.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

enum class SpriteType { Simple, Sliced, Tiled, Filled };
enum class FillDirection { Horizontal, Vertical, Radial90, Radial180, Radial360 };

class SheetImage : public Widget {
 public:
  SpriteSheet* atlas = nullptr;
  std::string spriteName;
  SpriteType type = SpriteType::Simple;
  FillDirection fillDirection = FillDirection::Radial360;
  bool invert = false;

  float fillAmount() const { return fillAmount_; }
  void SetFillAmount(float v) { fillAmount_ = Clamp01(v); }  // 0..1, used by Filled sprites

  // The atlas holds the sprite name (a sprite without it shows nothing).
  bool isValid() const { return atlas && !spriteName.empty() && atlas->HasSprite(spriteName); }

 private:
  float fillAmount_ = 1;
};

}  // namespace engine::ui
