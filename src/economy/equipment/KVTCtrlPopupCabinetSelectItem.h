#pragma once
// KVTCtrlPopupCabinetSelectItem: the pick list of the combination's second item (control
// PopupCabinetSelectItem): the storage screen's other items of the first item's type and grade.
#include "engine/Ref.h"
#include "engine/ui/ImageSwapButton.h"
#include "shell/KVTCtrl.h"
#include "shell/KVTCtrlList.h"
#include "shell/KVTGridExtention.h"

class KVTCtrlItemCabinet;

class KVTCtrlPopupCabinetSelectItem : public KVTCtrl {
 public:
  KVTRowTemplate m_pfItem;
  engine::Ref<KVTCtrlList> m_ctrlView;
  engine::Ref<engine::ui::ImageSwapButton> m_btnSelect;
  int m_iSelectedItem = -1;

  KVTCtrlPopupCabinetSelectItem();

  void SetPopup(int itemID, int type, int grade);
  void OnClickCabinetList(int idx);
  void OnClickCabientDesc(int idx);
  void OnClickApply();
  void OnClickExit();
  void OnHide() override;
  KVTCtrlItemCabinet* GetRow(int id) const;

  // "ItemList", "btnSelect", "btnExit"; rows tap to select, their "btnDesc" opens details.
  static KVTCtrl* Build(engine::SceneObject* root);
};
