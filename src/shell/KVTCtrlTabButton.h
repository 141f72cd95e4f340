#pragma once
// KVTCtrlTabButton: the look of one tab, on an object that also carries a toggle and a box
// collider. SetButton applies the toggle's state (it runs whenever the toggle changes);
// SetEnable locks the tab: lock shown, title grey, and no touches.
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/ui/SheetImage.h"
#include "engine/ui/TextLabel.h"

class KVTCtrlTabButton : public engine::Component {
 public:
  engine::Ref<engine::ui::TextLabel> m_lblTitle;
  engine::Ref<engine::ui::SheetImage> m_sprIcon;
  engine::Ref<engine::ui::SheetImage> m_sprLock;
  engine::Ref<engine::ui::SheetImage> m_sprNormal;  // the unselected look
  engine::Ref<engine::ui::SheetImage> m_sprSelected;  // the selected look
  engine::Color m_clrNormal{1, 1, 1, 1};
  engine::Color m_clrSelected{0, 1, 0, 1};
  float normalAlpha = 1;    // the sprites' alphas as the scene set them, read at creation
  float selectedAlpha = 1;
  bool enable = true;       // the last value given to SetEnable

  void OnCreate() override;
  void SetButton();
  void SetEnable(bool bEnable);
};
