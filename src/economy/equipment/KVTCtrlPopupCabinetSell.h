#pragma once
// KVTCtrlPopupCabinetSell: the sell-by-grade popup (control PopupCabinetSell): sells every stored
// normal item up to a chosen grade, counting the storage screen's rows.
#include <cstdint>

#include "engine/Ref.h"
#include "engine/ui/ImageSwapButton.h"
#include "engine/ui/TextLabel.h"
#include "server/receivers/KVTCtrlPopupCabinetSellReceiver.h"
#include "shell/KVTCtrl.h"

class KVTCtrlPopupCabinetSell : public KVTCtrl, public KVTCtrlPopupCabinetSellReceiver {
 public:
  static constexpr int kConfirmHandle = 0;

  int m_iSelectIndex = 0;
  engine::Ref<engine::ui::ImageSwapButton> m_btnSell;
  engine::Ref<engine::ui::TextLabel> m_lblResult;
  int m_selectedCount = 0;
  int m_proceeds = 0;

  KVTCtrlPopupCabinetSell();

  void SetPopup();
  void OnClickSellGradeType(int idx);
  void OnClickSell();
  void OnClickExit();
  void OnPopupOK(int handle);
  void OnSuccessSell(int32_t nParam) override;

  // Grade tabs "Tabs/btnTab1".."btnTab6" (toggle group 2, grades 1 to 6), "lblResult", "btnSell",
  // "btnExit".
  static KVTCtrl* Build(engine::SceneObject* root);
};
