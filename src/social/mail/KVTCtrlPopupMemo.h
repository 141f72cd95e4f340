#pragma once
// KVTCtrlPopupMemo (slot PopupMemoList): the memo list popup. SetPopup asks the server for the
// list; the reply's list arrives through SetList, which shows the popup over its modal blocker
// and fills one row per memo, in reply order, each row named by the memo id, then clears the
// memo alarm. A row reads its memo or deletes it (hidden at once, shown again when the server
// refuses the delete). Hiding the popup empties the list.
#include <any>
#include <deque>
#include <vector>

#include "engine/Ref.h"
#include "engine/Routine.h"
#include "server/receivers/KVTCtrlPopupMemoReceiver.h"
#include "server/records/KVTReplyRecords.h"
#include "shell/KVTCtrl.h"
#include "shell/KVTCtrlList.h"

class KVTCtrlPopupMemo : public KVTCtrl, public KVTCtrlPopupMemoReceiver {
 public:
  engine::Ref<KVTCtrlList> m_ctrlView;
  KVTRowTemplate m_pfItem;
  engine::Ref<engine::SceneObject> m_btnExit;
  std::vector<CMemo> m_listMemo;  // the memos shown, in reply order
  std::deque<int> m_listDeleting;  // memo ids whose delete reply is awaited, in send order

  KVTCtrlPopupMemo();

  void SetPopup();                     // sends MemoList
  void SetList(const std::any& list);  // a CMemoList: shown, blocker, rows
  void OnClickMemoGet(int idx);        // sends ReadMemo
  void OnClickMemoDel(int idx);        // the row named idx: DeleteMemo sent, row hidden
  void OnDeleteMemo(int result);       // the oldest awaited delete's reply; a refusal shows its row again
  void OnClickSend();                  // the compose popup with a free recipient
  void OnClickExit();                  // hidden, blocker released
  void OnHide() override;              // the list emptied

  // The popup's objects under `root` (the slot's object): the list "grdMemo" (its rows under
  // "grdMemo/View/Grid"), the buttons "btnSend" and "btnExit".
  static KVTCtrl* Build(engine::SceneObject* root);

 private:
  engine::Routine OnSetList(CMemoList list);
  void ClearRows();
};
