#pragma once
// KVTCtrlPopupExchangeConfirm (control PopupExchangeConfirm): the price confirmation of an
// exchange spin: the GP before and after (red when short), the price and the VIP points.
#include "engine/Ref.h"
#include "engine/ui/ImageSwapButton.h"
#include "engine/ui/TextLabel.h"
#include "shell/KVTCtrl.h"

class KVTCtrlPopupExchangeConfirm : public KVTCtrl {
 public:
  engine::Ref<engine::ui::TextLabel> m_lblContent1, m_lblContent2, m_lblPrice, m_lblVIP, m_lblDesc;
  engine::Ref<engine::ui::ImageSwapButton> m_btnBuy;
  engine::Ref<engine::SceneObject> m_parent;

  KVTCtrlPopupExchangeConfirm();
  // row = target grade - 1; a row or lock count outside the table prices 0.
  void SetPopup(engine::SceneObject* parent, int row, int locks);
  void OnClickBuy();
  void OnClickExit();

  static KVTCtrl* Build(engine::SceneObject* root);
};
