#pragma once
// KVTCtrlPopupItemDesc: the equipment details popup (control PopupItemDesc): one item, stored or
// worn by a card, with its abilities now and at the next level and the upgrade cost; it upgrades,
// sells a stored item, expands a worn item's socket and hands the detach to its opener.
#include <cstdint>

#include "cards/KVTDetailSlotDialog.h"
#include "engine/Ref.h"
#include "engine/ui/ImageSwapButton.h"
#include "engine/ui/TextLabel.h"
#include "server/receivers/KVTCtrlPopupItemDescReceiver.h"
#include "shell/KVTCtrl.h"

class KVTCtrlFieldItemEquip;
class KVTCtrlItemCabinet;

class KVTCtrlPopupItemDesc : public KVTCtrl, public KVTCtrlPopupItemDescReceiver, public KVTDetailSlotDialog {
 public:
  enum class eLoc { InPlayer = 0, InCabinet = 1 };
  static constexpr int kSocketItem = 101;  // the inventory item that opens a socket
  static constexpr int kExpansionHandle = 0;
  static constexpr int kSellHandle = 1;
  static constexpr int kNotEnoughSPHandle = 102;

  engine::Ref<engine::ui::TextLabel> m_lblContent1, m_lblContent2, m_lblContent3;
  engine::Ref<engine::ui::ImageSwapButton> m_btnUpgrade, m_btnChange, m_btnSell;
  engine::Ref<engine::SceneObject> m_btnSocketExpantion;
  engine::Ref<KVTCtrlFieldItemEquip> m_ctrlItem;
  engine::Ref<engine::SceneObject> m_parent;
  int m_socketIndex = 0;
  int m_playerID = -1;
  eLoc m_eLoc = eLoc::InCabinet;
  int itemType = 0, itemPosType = 0, itemGrade = 0, itemLevel = 0, itemLevelFail = 0;
  int playerPos = -1;
  int m_iSocket = -1;
  int m_iCardType = 0;
  int m_iPlayerGrade = 0;
  engine::Ref<KVTCtrlItemCabinet> m_item;

  KVTCtrlPopupItemDesc();

  void SetPopupByCabinet(engine::SceneObject* parent, KVTCtrlItemCabinet* row);
  // Nothing opens for a card no longer in the club list or a wear slot outside 0..2.
  void SetPopupByPlayer(engine::SceneObject* parent, int playerID, int weartype);
  void OpenFromDetail(const Opening& opening) override;  // SetPopupByPlayer for that card and wear slot

  void OnClickExit();
  void OnClickUpgrade();
  void OnClickSell();
  void OnClickDetach();
  void OnClickChange();  // the opener chooses another item for the slot ("OnClickEquipField")
  void OnClickSocketExpantion();
  void OnClickSocketInfo();
  void OnPopupOK(int handle);

  void OnSuccessSell() override;
  void OnSuccessUpgrade(const CCabinet& cabinet, int32_t nParam) override;

  int ItemID() const;  // the stored row's id; -1 without one

  static KVTCtrl* Build(engine::SceneObject* root);

 private:
  void SetPopupCommon();
};
