#pragma once
// KVTCtrlPopupSquadList (slot PopupSquadList): the list of local squad presets. A chosen row is
// at once the squad screen's edited preset; Select keeps it, closing without Select goes back
// to the preset edited when the popup opened. Add copies the edited preset (up to ten);
// a row's delete button removes that preset (never the last one).
#include "engine/Ref.h"
#include "engine/ui/ImageSwapButton.h"
#include "shell/KVTCtrl.h"
#include "shell/KVTCtrlList.h"
#include "shell/KVTGridExtention.h"

class KVTCtrlPopupSquadList : public KVTCtrl {
 public:
  KVTRowTemplate m_prefSquad;  // makes one KVTCtrlItemSquad row
  engine::Ref<engine::ui::ImageSwapButton> m_btnSelect;
  engine::Ref<engine::ui::ImageSwapButton> m_btnAdd;
  engine::Ref<KVTCtrlList> m_ctrlView;
  int m_iCurSquad = 0;   // the preset edited when the popup opened (renumbered by deletions)
  int m_iSelected = -1;  // the row last chosen
  bool m_bChange = false;  // Select was pressed

  KVTCtrlPopupSquadList();

  void SetDataSquadList();        // opens the popup over a modal blocker
  void UpdateControl() override;  // rebuilds the rows
  void OnClickSquadList(int idx);  // tries that preset
  void OnClickSelect();
  void OnClickExit();
  void OnClickAdd();
  void OnClickDelete(int index);
  void UpdateSquad(bool bForce);  // makes the chosen row the edited preset

  // The popup's objects under the slot's object: the list "SquadList", the buttons "btnSelect",
  // "btnAdd" and "btnExit"; rows "{number}" with a label "lblName" and a button "btnDelete".
  static KVTCtrl* Build(engine::SceneObject* root);
};
