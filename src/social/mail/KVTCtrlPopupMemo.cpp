/*
 * Fills the memo list from a server reply and keeps its rows in step with deletes still under way.
 * A delete hides its row and queues the memo id with the transport's serial number in
 * m_listDeleting. Replies carry no id, so OnDeleteMemo matches them to the queue by order, and
 * ForgetLostDeletes takes out entries whose reply will not come. Closing goes through OnClickExit,
 * while OnHide empties the rows.
 */
#include "social/mail/KVTCtrlPopupMemo.h"

#include <string>
#include <utility>

#include "club/KVTClubManager.h"
#include "club/KVTClubWidgets.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/ui/UI.h"
#include "server/KVTWebServer.h"
#include "shell/KVTCtrlManager.h"
#include "shell/KVTGridController.h"
#include "shell/KVTListBuilder.h"
#include "shell/KVTReplyList.h"
#include "social/mail/KVTCtrlItemMemo.h"
#include "social/mail/KVTCtrlPopupEMail.h"

KVTCtrlPopupMemo::KVTCtrlPopupMemo() {
  Handle("OnClickExit", &KVTCtrlPopupMemo::OnClickExit);
  Handle("OnClickSend", &KVTCtrlPopupMemo::OnClickSend);
  Handle("OnClickMemoGet", &KVTCtrlPopupMemo::OnClickMemoGet);
  Handle("OnClickMemoDel", &KVTCtrlPopupMemo::OnClickMemoDel);
}

void KVTCtrlPopupMemo::SetPopup() { KVTWebServer::inst()->RequestWebServerMemoList(); }

void KVTCtrlPopupMemo::SetList(const std::any& list) {
  const CMemoList* memos = KVTReplyListAs<CMemoList>(list, "KVTCtrlPopupMemo");
  if (!memos) return;
  sceneObject()->SetActive(true);
  KVTCtrlManager::inst()->SetCollider(sceneObject());
  // OnSetList takes the list by value, so the routine owns its copy and can wait a frame after the
  // reply's data is gone.
  StartRoutine(OnSetList(*memos), "OnSetList");
}

engine::Routine KVTCtrlPopupMemo::OnSetList(CMemoList list) {
  // Rows of an earlier list are deleted and given one frame before new ones are added; a first
  // fill has nothing to wait for. The view is looked up only after the wait.
  if (!m_listMemo.empty()) {
    ClearRows();
    co_await engine::WaitFrame{};
  }
  KVTCtrlList* view = m_ctrlView.Get();
  if (view) view->BeginAdd();
  for (CMemo& memo : list.cMemo) {
    if (engine::SceneObject* row = view ? view->Adding(m_pfItem) : nullptr) {
      row->SetName(std::to_string(memo.GetInt(eKVTMSGMemo::ID)));
      if (auto* item = row->GetComponent<KVTCtrlItemMemo>()) item->SetMemoData(memo);
    }
    // The move comes last because the row's name and contents are read from memo above. A memo is
    // kept here even when no row could be made for it.
    m_listMemo.push_back(std::move(memo));
  }
  if (view) {
    view->EndAdd();
    Kavetor::KVTGridController::ArrangeGrid(view->m_grid.Get(), true);
  }
  if (KVTClubManager* club = KVTClubManager::inst()) club->UpdateMyAlarm(eKVTMSGMyClubAlarm::Memo);
}

void KVTCtrlPopupMemo::OnClickMemoGet(int idx) { KVTWebServer::inst()->RequestWebServerReadMemo(idx); }

void KVTCtrlPopupMemo::OnClickMemoDel(int idx) {
  KVTCtrlList* view = m_ctrlView.Get();
  engine::SceneObject* row = view ? view->GetListItem(idx) : nullptr;
  if (!row) return;
  // The serial before and after the call tells whether a request was queued. If it stays at 41,
  // the row is left alone; if it becomes 42 for memo 7, {7, 42} is awaited.
  const uint64_t before = KVTWebServer::LastQueued();
  KVTWebServer::inst()->RequestWebServerDeleteMemo(idx);
  if (KVTWebServer::LastQueued() == before) return;  // nothing went out
  m_listDeleting.push_back({idx, KVTWebServer::LastQueued()});
  // Hidden rather than deleted, so that ShowRowAgain can bring the same row back.
  row->SetActive(false);
  Kavetor::KVTGridController::ArrangeGrid(view->m_grid.Get(), true);
}

void KVTCtrlPopupMemo::OnDeleteMemo(int result) {
  // Lost entries must go first. With {7, 41} and {9, 42} queued and 41 lost, row 7 returns and the
  // reply is then matched to memo 9, not 7.
  ForgetLostDeletes();  // a reply answers the oldest delete still awaited
  if (m_listDeleting.empty()) return;
  const int idx = m_listDeleting.front().idx;
  m_listDeleting.pop_front();
  if (result != 0) ShowRowAgain(idx);
}

void KVTCtrlPopupMemo::Tick() {
  KVTCtrl::Tick();
  ForgetLostDeletes();
}

void KVTCtrlPopupMemo::ForgetLostDeletes() {
  for (auto it = m_listDeleting.begin(); it != m_listDeleting.end();) {
    if (!KVTWebServer::IsLost(it->serial)) {
      ++it;
      continue;
    }
    // The id is copied out before erase destroys the entry; erase returns the next one, so the
    // loop does not advance by itself here.
    const int idx = it->idx;
    it = m_listDeleting.erase(it);
    ShowRowAgain(idx);
  }
}

void KVTCtrlPopupMemo::ShowRowAgain(int idx) {
  KVTCtrlList* view = m_ctrlView.Get();
  // The row may be gone by now, for instance after the popup was hidden; then there is nothing to
  // restore.
  if (engine::SceneObject* row = view ? view->GetListItem(idx) : nullptr) {
    row->SetActive(true);
    Kavetor::KVTGridController::ArrangeGrid(view->m_grid.Get(), true);
  }
}

void KVTCtrlPopupMemo::OnClickSend() {
  if (auto* compose = KVTCtrlManager::inst()->GetCtrl<KVTCtrlPopupEMail>(eCtrl::PopupMemoSend)) compose->SetPopup(-1, u"");
}

void KVTCtrlPopupMemo::OnClickExit() {
  sceneObject()->SetActive(false);
  KVTCtrlManager::inst()->ReleaseCollider(sceneObject());
}

// m_listDeleting is kept, since replies may still arrive for these deletes and must be matched in
// order.
void KVTCtrlPopupMemo::OnHide() { ClearRows(); }

void KVTCtrlPopupMemo::ClearRows() {
  m_listMemo.clear();
  if (KVTCtrlList* view = m_ctrlView.Get()) view->DeleteAllItem();
}

KVTCtrl* KVTCtrlPopupMemo::Build(engine::SceneObject* root) {
  root->GetComponent<engine::ui::WidgetLayer>()->depth = 30;
  auto* popup = root->AddComponent<KVTCtrlPopupMemo>();
  kvt::shell::ListLayout layout;
  layout.viewSize = {600, 400};
  layout.cellSize = {600, 80};
  popup->m_ctrlView = kvt::shell::BuildList(root, "grdMemo", layout);
  popup->m_pfItem = KVTCtrlItemMemo::Template(root);
  kvt::club::MakeButton(root, root, "btnSend", "OnClickSend", -100, -240);
  engine::SceneObject* exit = kvt::club::MakeButton(root, root, "btnExit", "OnClickExit", 300, 200, 80, 80);
  popup->m_btnExit = exit;
  return popup;
}
