#pragma once
// KVTCtrlPopupMemo (slot PopupMemoList): the memo list popup. SetPopup asks the server for the
// list; the reply's list arrives through SetList, which shows the popup over its modal blocker
// and fills one row per memo, in reply order, each row named by the memo id, then clears the
// memo alarm. A row reads its memo or deletes it (hidden at once, shown again when the server
// refuses the delete). Hiding the popup empties the list.
#include <any>
#include <cstdint>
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
  struct sDeleting {
    int idx;          // the memo id
    uint64_t serial;  // the transport's number of its DeleteMemo
  };
  std::deque<sDeleting> m_listDeleting;  // deletes whose reply is awaited, in send order

  KVTCtrlPopupMemo();

  void SetPopup();                     // sends MemoList
  void SetList(const std::any& list);  // a CMemoList: shown, blocker, rows
  void OnClickMemoGet(int idx);        // sends ReadMemo
  void OnClickMemoDel(int idx);        // the row named idx: DeleteMemo sent, row hidden
  void OnDeleteMemo(int result);       // the oldest awaited delete's reply; a refusal shows its row again
  void OnClickSend();                  // the compose popup with a free recipient
  void OnClickExit();                  // hidden, blocker released
  void OnHide() override;              // the list emptied
  void Tick() override;                // a delete whose reply was lost shows its row again

  // The popup's objects under `root` (the slot's object): the list "grdMemo" (its rows under
  // "grdMemo/View/Grid"), the buttons "btnSend" and "btnExit".
  static KVTCtrl* Build(engine::SceneObject* root);

 private:
  engine::Routine OnSetList(CMemoList list);
  void ClearRows();
  void ShowRowAgain(int idx);
  void ForgetLostDeletes();
};
