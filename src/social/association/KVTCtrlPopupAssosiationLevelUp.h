#pragma once
// KVTCtrlPopupAssosiationLevelUp (slot PopupAssoLevelUp): raises the association's level; apply
// needs the fund that the current level's row asks to leave it.
#include <array>

#include "engine/Ref.h"
#include "engine/ui/ImageSwapButton.h"
#include "engine/ui/TextLabel.h"
#include "shell/KVTCtrl.h"

class KVTCtrlPopupAssosiationLevelUp : public KVTCtrl {
 public:
  engine::Ref<engine::ui::ImageSwapButton> m_btnApply;
  std::array<engine::Ref<engine::ui::TextLabel>, 3> m_lblLabel;  // the level step, the benefit, the cost

  KVTCtrlPopupAssosiationLevelUp();
  void SetPopup(int iLevel, int iContribution);  // the current level and fund
  void OnClickLevelUp();
  void OnClickExit();

  // The dialog's objects under `root`: the labels "lblLabel1".."lblLabel3", the buttons
  // "btnApply" and "btnExit".
  static KVTCtrl* Build(engine::SceneObject* root);
};
