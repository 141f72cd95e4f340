#pragma once
// Slider: a progress bar the user drags: OnDrag moves the value by the delta over the
// foreground widget's length along the fill direction (100 pixels without a widget).
#include "engine/ui/ProgressBar.h"

namespace engine::ui {

class Slider : public ProgressBar {
 public:
  Slider();

 private:
  void OnDrag(Vector2 delta);
};

}  // namespace engine::ui
