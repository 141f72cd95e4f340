#pragma once
// KVTCtrlPopupAssosiationUpgrade (slot PopupAssoUpgrade): raises a building one level; the cost
// is the building's column of the next level's row, the benefit shown is the next level's. A
// building index outside 1..5 or a next level without a row keeps apply disabled and shows no
// cost.
#include <array>

#include "engine/Ref.h"
#include "engine/ui/ImageSwapButton.h"
#include "engine/ui/TextLabel.h"
#include "shell/KVTCtrl.h"

class KVTCtrlPopupAssosiationUpgrade : public KVTCtrl {
 public:
  engine::Ref<engine::ui::ImageSwapButton> m_btnApply;
  engine::Ref<engine::ui::TextLabel> m_lblTitie;
  std::array<engine::Ref<engine::ui::TextLabel>, 3> m_lblLabel;  // the level step, the benefit, the cost
  int m_buffIndex = 0;                                           // the building 1..5

  KVTCtrlPopupAssosiationUpgrade();
  void SetPopup(int buffIndex, int buffLevel, int iContribution);
  void OnClickUpgrade();  // "BuildingType" m_buffIndex
  void OnClickExit();

  // The dialog's objects under `root`: the labels "lblTitle" and "lblLabel1".."lblLabel3", the
  // buttons "btnApply" and "btnExit".
  static KVTCtrl* Build(engine::SceneObject* root);
};
