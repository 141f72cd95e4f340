#pragma once
// KVTCtrlPopupCabinet: the choose-equipment popup (control PopupCabinet): the stored items of one
// wear slot of a card, opened from the player detail popup; it puts the chosen item on the card.
#include "cards/KVTDetailSlotDialog.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/ui/ImageSwapButton.h"
#include "server/receivers/KVTCtrlPopupCabinetReceiver.h"
#include "shell/KVTCtrl.h"
#include "shell/KVTCtrlList.h"
#include "shell/KVTGridExtention.h"

class KVTCtrlItemCabinet;

class KVTCtrlPopupCabinet : public KVTCtrl, public KVTCtrlPopupCabinetReceiver, public KVTDetailSlotDialog {
 public:
  static constexpr int kEmptyMessage = 6;  // client message: no item fits
  static constexpr int kWearMission = 5014;

  KVTRowTemplate m_pfItem;
  engine::Ref<KVTCtrlList> m_ctrlView;
  engine::Ref<engine::ui::ImageSwapButton> m_btnEquip;
  int m_iSelectedSlot = 0;
  int m_iPlayerID = 0;
  int m_iSelectedItem = -1;
  bool m_bJustPropertyChanged = false;

  KVTCtrlPopupCabinet();

  void SetPopup(int playerID, int type);  // asks for the storage; shown when it arrives
  void OpenFromDetail(const Opening& opening) override;  // SetPopup for that card and wear slot
  void SetList(const CCabinetList& list) override;
  void OnSuccessEquip() override;
  void OnClickCabinetList(int idx);
  void OnClickCabientDesc(int idx);
  void OnChangedUpdate(int type);  // 1 the selected item was sold, 2 its properties changed
  void OnClickEquip();
  void OnClickExit();
  void OnHide() override;

  engine::Routine OnSetList(CCabinetList list);
  void UpdateControls();
  KVTCtrlItemCabinet* GetRow(int id) const;

  // "ItemList", "btnEquip", "btnExit"; rows tap to select, their "btnDesc" opens details.
  static KVTCtrl* Build(engine::SceneObject* root);
};
