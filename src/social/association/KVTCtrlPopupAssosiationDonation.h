#pragma once
// KVTCtrlPopupAssosiationDonation (slot PopupAssoDonation): donates at one of three tiers, each
// bringing contribution and auto-match items; a tier paid in SP or GP can be chosen only while
// the club has more than its threshold. Opens on tier 1.
#include <array>

#include "engine/Ref.h"
#include "engine/ui/ImageSwapButton.h"
#include "engine/ui/TextLabel.h"
#include "shell/KVTCtrl.h"

class KVTCtrlPopupAssosiationDonation : public KVTCtrl {
 public:
  static constexpr int kTabGroup = 2;
  struct sTier {
    int contribution, items;  // what the tier brings
    bool gp;                  // paid in GP, else SP
    int above;                // the points needed exceed this
  };
  static constexpr std::array<sTier, 3> kTiers = {{{10, 5, false, 9999}, {50, 25, false, 49999}, {200, 100, true, 99}}};

  int m_iSelectIndex = 0;  // the chosen tier 1..3, 0 none
  engine::Ref<engine::ui::ImageSwapButton> m_btnDonate;
  std::array<engine::Ref<engine::ui::TextLabel>, 3> m_lblContribute;

  KVTCtrlPopupAssosiationDonation();
  void SetPopup();
  void OnClickType(int idx);
  void OnClickDonation();  // "AssociationDonationType" tier - 1
  void OnClickExit();

  // The dialog's objects under `root`: the tier toggles "btnTab1".."btnTab3" (group 2), the labels
  // "lblContribute1".."lblContribute3", the buttons "btnDonate" and "btnExit".
  static KVTCtrl* Build(engine::SceneObject* root);
};
