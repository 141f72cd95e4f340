#pragma once
// KVTCtrlPopupTrade (control PopupTrade): the chooser of the detail popup's trade button:
// exchange the card (card screen, non-hero reserve card only) or release it.
#include "cards/KVTDetailSlotDialog.h"
#include "engine/Ref.h"
#include "engine/ui/ImageSwapButton.h"
#include "shell/KVTCtrl.h"

class KVTCtrlCard;

class KVTCtrlPopupTrade : public KVTCtrl, public KVTDetailSlotDialog {
 public:
  static constexpr int kExchangeMode = 4;

  engine::Ref<engine::ui::ImageSwapButton> m_btnExchange;

  KVTCtrlPopupTrade();
  void SetPopup(const KVTCtrlCard* targetCard);
  void OpenFromDetail(const Opening& opening) override;
  void OnClickExchange();
  void OnClickRelease();
  void OnClickExit();

  static KVTCtrl* Build(engine::SceneObject* root);
};
