/*
 * Runs the memo popup as a request and reply cycle: SetPopup only sends the request, and nothing
 * appears until SetList gets a list it can read. SetList then activates the object, takes the
 * collider and starts a routine that fills m_listMemo and the row objects under m_ctrlView.
 * ClearRows empties both together, before a refill and on hiding.
 */
#include "social/KVTCtrlPopupMemo.h"

#include <string>
#include <utility>

#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/text/Text.h"
#include "engine/ui/UI.h"
#include "server/KVTWebServer.h"
#include "shell/KVTCtrlManager.h"
#include "shell/KVTReplyList.h"

KVTCtrlPopupMemo::KVTCtrlPopupMemo() { Handle("OnClickExit", &KVTCtrlPopupMemo::OnClickExit); }

void KVTCtrlPopupMemo::SetPopup() { KVTWebServer::inst()->RequestWebServerMemoList(); }

void KVTCtrlPopupMemo::SetList(const std::any& list) {
  const CMemoList* memos = KVTReplyListAs<CMemoList>(list, "KVTCtrlPopupMemo");
  // Without a readable CMemoList the popup stays as it was: not activated, and no collider taken
  // that would need releasing.
  if (!memos) return;
  sceneObject()->SetActive(true);
  KVTCtrlManager::inst()->SetCollider(sceneObject());
  StartRoutine(OnSetList(*memos), "OnSetList");
}

// The list is taken by value so that the routine owns its copy; the reply SetList read it from may
// be gone by the time the routine resumes after its wait.
engine::Routine KVTCtrlPopupMemo::OnSetList(CMemoList list) {
  // A refill yields one frame between destroying the old rows and creating new ones; a first fill
  // does not wait.
  if (!m_listMemo.empty()) {
    ClearRows();
    co_await engine::WaitFrame{};
  }
  engine::SceneObject* view = m_ctrlView.Get();
  for (CMemo& memo : list.cMemo) {
    if (view) {
      engine::SceneObject* row = world().CreateObject(engine::text::ToUtf8(memo.GetText(eKVTMSGMemo::ID)), view);
      row->AddComponent<engine::ui::TextLabel>()->text = memo.GetText(eKVTMSGMemo::SendUserName);
    }
    // The move comes last because the row's name and label are read from the memo first. Without a
    // view the memo is still recorded, just without a row.
    m_listMemo.push_back(std::move(memo));
  }
}

void KVTCtrlPopupMemo::OnClickExit() {
  sceneObject()->SetActive(false);
  KVTCtrlManager::inst()->ReleaseCollider(sceneObject());
}

void KVTCtrlPopupMemo::OnHide() { ClearRows(); }

void KVTCtrlPopupMemo::ClearRows() {
  m_listMemo.clear();
  if (engine::SceneObject* view = m_ctrlView.Get())
    for (auto& row : view->children()) world().Destroy(row.get());
}

KVTCtrl* KVTCtrlPopupMemo::Build(engine::SceneObject* root) {
  root->GetComponent<engine::ui::WidgetLayer>()->depth = 30;
  auto* popup = root->AddComponent<KVTCtrlPopupMemo>();
  engine::World& world = root->world();
  popup->m_ctrlView = world.CreateObject("grdMemo", root);
  engine::SceneObject* exit = world.CreateObject("btnExit", root);
  exit->transform().localPosition = {300, 200, 0};
  exit->AddComponent<engine::ui::HitBox>()->size = {80, 80, 0};
  auto* msg = exit->AddComponent<engine::ui::ClickRelay>();
  msg->target = root;
  msg->functionName = "OnClickExit";
  popup->m_btnExit = exit;
  return popup;
}
