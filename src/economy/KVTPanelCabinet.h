#pragma once
// KVTPanelCabinet: the equipment storage screen (screen Cabinet): every stored item as a row,
// filtered by wear-slot tabs, with the stored count against the capacity. From it an item's
// details, the sale by grade and the combination of the selected item open.
#include <any>

#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/ui/ImageSwapButton.h"
#include "engine/ui/TextLabel.h"
#include "server/receivers/KVTPanelCabinetReceiver.h"
#include "shell/KVTCtrlList.h"
#include "shell/KVTGridExtention.h"
#include "shell/KVTPanel.h"

class KVTCtrlItemCabinet;

class KVTPanelCabinet : public KVTPanel, public KVTPanelCabinetReceiver {
 public:
  KVTRowTemplate m_pfItem;  // makes one KVTCtrlItemCabinet row
  engine::Ref<KVTCtrlList> m_ctrlView;
  engine::Ref<engine::ui::TextLabel> m_lblCount;
  engine::Ref<engine::ui::ImageSwapButton> m_btnCombine;
  int m_iCurCategory = 0;  // 0 all, 1 upper, 2 lower, 3 shoes
  bool m_bJustPropertyChanged = false;
  bool m_bUpdate = false;  // the next build is the first since the screen was entered
  int m_iSelectedItem = -1;
  int m_tarrgetItemType = 0;
  int m_iCreatedItem = -1;  // selected once its row appears

  KVTPanelCabinet();

  void OnUpdatePanel() override;
  void OnHide() override;
  void SetList(const std::any& list) override;
  void OnSuccessCombine(const CCabinetList& cCabinetList) override;

  void OnClickTab(int tabIdx);
  void OnClickSelected(int index);
  void OnClickCabientDesc(int idx);
  void OnClickCombine();
  void OnClickSellGradeType();
  void OnChangedUpdate(int type);  // 1 the selected item was sold, 2 its properties changed

  engine::Routine OnSetList(CCabinetList list);
  void InitSelectedItem();
  void UpdateControls(bool bOnce);

  KVTCtrlItemCabinet* GetRow(int id) const;
  int RowCount() const;  // rows in the list, hidden ones included, removed ones not

  // "ItemList" with the rows, tab toggles "Tabs/btnTab1".."btnTab4" (all, upper, lower, shoes),
  // "lblCount", "btnCombine", "btnSellGrade"; rows tap to select, their "btnDesc" opens details.
  static KVTPanel* Build(engine::SceneObject* root);
};
