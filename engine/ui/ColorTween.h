#pragma once
// ColorTween: tweens the colour (alpha included) of the widget on its object.
#include "engine/ui/Tween.h"

namespace engine::ui {

class ColorTween : public Tween {
 public:
  Color from = Color::White();
  Color to = Color::White();

  Color value() const;          // white without a widget
  void SetValue(Color c);

  // Takes or adds the tween on obj and plays it from the current colour to `color`.
  static ColorTween* Begin(SceneObject* obj, float duration, Color color);

 protected:
  void OnUpdate(float v, bool isFinished) override;
};

}  // namespace engine::ui
