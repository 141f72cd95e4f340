#pragma once
// KVTCtrlBackground (slot Background): the full-screen sprite behind the screens, coloured with
// the background colour of the screen shown.
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/ui/SheetImage.h"
#include "shell/KVTCtrl.h"

class KVTCtrlBackground : public KVTCtrl {
 public:
  engine::Ref<engine::ui::SheetImage> m_BG;

  void SetColor(engine::Color color) {
    if (engine::ui::SheetImage* bg = m_BG.Get()) bg->color = color;
  }
  void UpdateControl() override {}
};
