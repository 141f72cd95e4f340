#pragma once
// KVTCtrlPopupSocialDesc (slot PopupSocialDesc): the upgrade dialog of one club facility: the
// proceeds now and after the upgrade, its SP price and duration, and the upgrade button, which
// sends UpgradeSocial when the club's SP cover the price and otherwise offers the shop.
#include <string>

#include "club/KVTClubTypes.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/ui/ImageSwapButton.h"
#include "engine/ui/TextLabel.h"
#include "shell/KVTCtrl.h"

class KVTCtrlPopupSocialDesc : public KVTCtrl {
 public:
  static constexpr int kNotEnoughSP = 102;  // the confirmation's handle: its OK opens the shop's SP tab

  engine::Ref<engine::ui::TextLabel> m_lblContent1;  // proceeds now
  engine::Ref<engine::ui::TextLabel> m_lblContent2;  // proceeds after the upgrade
  engine::Ref<engine::ui::TextLabel> m_lblContent3;  // price
  engine::Ref<engine::ui::TextLabel> m_lblContent4;  // duration
  engine::Ref<engine::ui::ImageSwapButton> m_btnUpgrade;
  engine::Ref<engine::SceneObject> m_parent;  // the opener's scene node
  eKVTClubSocial m_index = eKVTClubSocial::None;

  KVTCtrlPopupSocialDesc();

  void OnShow() override;  // the modal blocker under the dialog
  void SetPopup(engine::SceneObject* parent, int index);
  void OnClickUpgrade();
  void OnClickExit();

  // The dialog's objects under `root`: the labels "lblContent1".."lblContent4" and the buttons
  // "btnUpgrade" and "btnExit".
  static KVTCtrl* Build(engine::SceneObject* root);
};
