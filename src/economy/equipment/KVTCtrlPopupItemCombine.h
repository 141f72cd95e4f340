#pragma once
// KVTCtrlPopupItemCombine: the equipment combination popup (control PopupItemCombine): the first
// item from the storage screen, a second one of the same type and grade picked from the storage,
// the price and a preview of what the combination can give.
#include "engine/Ref.h"
#include "engine/ui/ImageSwapButton.h"
#include "engine/ui/TextLabel.h"
#include "shell/KVTCtrl.h"
#include "shell/KVTCtrlList.h"
#include "shell/KVTGridExtention.h"

class KVTCtrlFieldItemEquip;
class KVTCtrlItemCabinet;

class KVTCtrlPopupItemCombine : public KVTCtrl {
 public:
  static constexpr int kConfirmHandle = 0;
  static constexpr int kNotEnoughSPHandle = 102;
  static constexpr int kMaxLevel = 10;

  engine::Ref<KVTCtrlFieldItemEquip> m_ctrlItem1, m_ctrlItem2;
  engine::Ref<engine::ui::TextLabel> m_lblResult, m_lblPrice;
  engine::Ref<engine::ui::ImageSwapButton> m_btnCombine;
  engine::Ref<engine::SceneObject> m_parent;
  int m_itemID1 = -1, m_itemID2 = -1;
  int m_itemType = 0, m_itemWearType = 0, m_itemPosType = 0, m_itemGrade = 0, m_itemLevel = 0, m_itemLevelFail = 0;
  engine::Ref<KVTCtrlList> m_listNation;  // the preview
  KVTRowTemplate m_prefNation;           // makes one preview icon (a KVTCtrlFieldItemEquip)

  KVTCtrlPopupItemCombine();

  void SetPopup(engine::SceneObject* parent, KVTCtrlItemCabinet* row);
  void OnClickItemSelect();
  void SetSelectedItem(KVTCtrlItemCabinet* row);
  void OnClickApply();
  void OnClickExit();
  void OnPopupOK(int handle);

  // "Item1", "Item2", "lblResult", "lblPrice", "Preview", "btnSelect", "btnCombine", "btnExit".
  static KVTCtrl* Build(engine::SceneObject* root);
};
