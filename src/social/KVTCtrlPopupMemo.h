#pragma once
// KVTCtrlPopupMemo (slot PopupMemoList): the memo list popup. SetPopup asks the server for the
// list; the reply's list arrives through SetList, which shows the popup over its modal blocker
// and fills one row per memo, in reply order, each row object named by the memo id and
// labelled with the sender's name. Hiding the popup empties the list. Reading, deleting and
// composing memos come with the memo work.
#include <any>
#include <vector>

#include "engine/Ref.h"
#include "engine/Routine.h"
#include "server/receivers/KVTCtrlPopupMemoReceiver.h"
#include "server/records/KVTReplyRecords.h"
#include "shell/KVTCtrl.h"

class KVTCtrlPopupMemo : public KVTCtrl, public KVTCtrlPopupMemoReceiver {
 public:
  engine::Ref<engine::SceneObject> m_ctrlView;  // the rows' parent
  engine::Ref<engine::SceneObject> m_btnExit;
  std::vector<CMemo> m_listMemo;  // the memos shown, in reply order

  KVTCtrlPopupMemo();

  void SetPopup();                     // sends MemoList
  void SetList(const std::any& list);  // a CMemoList: shown, blocker, rows
  void OnClickExit();                  // hidden, blocker released
  void OnHide() override;              // the list emptied

  // The popup's objects under `root` (the slot's object): the row parent "grdMemo" and the
  // exit button "btnExit".
  static KVTCtrl* Build(engine::SceneObject* root);

 private:
  engine::Routine OnSetList(CMemoList list);
  void ClearRows();
};
