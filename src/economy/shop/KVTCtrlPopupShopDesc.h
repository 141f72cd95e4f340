#pragma once
// KVTCtrlPopupShopDesc: the purchase dialog of the shop (control PopupShopDesc): one item with
// its count selector (cards and equipment not paid "FREE"), the total with the GP bulk
// discount, the balance before and after, the VIP points earned and the checks that disable
// Buy; Buy sends the purchase that fits the item's kind and the reply runs its reveal.
#include <any>
#include <string>

#include "data/sDataRecords.h"
#include "engine/Ref.h"
#include "engine/ui/ImageSwapButton.h"
#include "engine/ui/TextLabel.h"
#include "server/receivers/KVTCtrlPopupShopDescReceiver.h"
#include "shell/KVTCtrl.h"

class KVTCtrlPopupShopDesc : public KVTCtrl, public KVTCtrlPopupShopDescReceiver {
 public:
  static constexpr int kCountGroup = 2;
  static constexpr int kRenameType = 61;
  static constexpr int kRenamePrice = 3;
  static constexpr int kSlotExtentMax = 14;
  static constexpr int kCabinetExtentMax = 8;
  static constexpr int kBulkTop = 10;  // the count of the larger discount

  engine::Ref<engine::SceneObject> m_trmItemCount;
  engine::Ref<engine::ui::TextLabel> m_lblTitle, m_lblPrice, m_lblContent1, m_lblContent2;
  engine::Ref<engine::ui::ImageSwapButton> m_btnBuy;
  engine::Ref<engine::ui::TextLabel> m_lblVIPPoint, m_lblDesc, m_lblDisable;
  engine::Ref<engine::SceneObject> m_parent;
  int m_nSelectedIndex = 0;
  int m_nItemCount = 1;
  std::u16string m_szKeyPay;
  int m_nPrice = 0;
  bool m_bEnable = true;

  // count x price, less the bulk discount for cards and equipment paid in GP from 2 on.
  static int Total(const std::u16string& kind, const std::u16string& payKey, int count, int price);

  KVTCtrlPopupShopDesc();

  void SetPopup(engine::SceneObject* parent, int idx, const std::u16string& szKeyPay, int nPrice, int nCount, bool bEnable);
  void OnClickItemCount(int idx);
  void SetPopupData(const sDataItem& data);
  void OnClickBuy();
  void OnSuccessBuy(int32_t iResult, const std::any& kObject) override;
  void OnClickExit();

  // The dialog under `root` with the count toggles "ItemCount/btnTab1".."btnTab3" (group 2)
  // for 1, 5 and 10.
  static KVTCtrl* Build(engine::SceneObject* root);
};
