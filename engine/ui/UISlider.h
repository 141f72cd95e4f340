#pragma once
// UISlider: a progress bar the user drags: OnDrag moves the value by the delta over the
// foreground widget's length along the fill direction (100 pixels without a widget).
#include "engine/ui/UIProgressBar.h"

namespace engine::ui {

class UISlider : public UIProgressBar {
 public:
  UISlider();

 private:
  void OnDrag(Vector2 delta);
};

}  // namespace engine::ui
