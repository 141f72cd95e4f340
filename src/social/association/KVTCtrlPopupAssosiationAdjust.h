#pragma once
// KVTCtrlPopupAssosiationAdjust (slot PopupAssoAdjust): starts a building's timed bonus for 24
// or 48 hours. The 24-hour cost is the building's column of the member count's row, 48 hours
// cost twice that; apply needs the 24-hour cost whichever duration is chosen. A building index
// outside 1..5 or a member count without a row keeps apply disabled and shows no cost.
#include <array>

#include "engine/Ref.h"
#include "engine/ui/ImageSwapButton.h"
#include "engine/ui/TextLabel.h"
#include "shell/KVTCtrl.h"
#include "social/association/eKVTAssociationBuildingBuffType.h"

class KVTCtrlPopupAssosiationAdjust : public KVTCtrl {
 public:
  static constexpr int kTabGroup = 44;

  engine::Ref<engine::ui::ImageSwapButton> m_btnApply;
  engine::Ref<engine::ui::TextLabel> m_lblTitie, m_lblBenefit;
  std::array<engine::Ref<engine::ui::TextLabel>, 2> m_lblOption;  // 24 h, 48 h
  std::array<engine::Ref<engine::ui::TextLabel>, 2> m_lblNeeded;  // their costs
  int m_buffIndex = 0;                                            // the building 1..5
  int m_iSelectIndex = 0;                                         // 0: 24 hours, 1: 48 hours

  KVTCtrlPopupAssosiationAdjust();
  void SetPopup(int buffIndex, int buffLevel, int iContribution, int iMemberCount);
  void OnClickAdjustType(int idx);
  void OnClickApply();  // "BuildingType" m_buffIndex, "BuildingBuffHourType" 2 or 4
  void OnClickExit();

  // The dialog's objects under `root`: the duration toggles "btnTab1" (24 h) and "btnTab2"
  // (48 h) of group 44, the labels "lblTitle", "lblBenefit", "lblOption1", "lblOption2",
  // "lblNeeded1", "lblNeeded2", the buttons "btnApply" and "btnExit".
  static KVTCtrl* Build(engine::SceneObject* root);
};
