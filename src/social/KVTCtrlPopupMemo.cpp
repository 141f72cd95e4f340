#include "social/KVTCtrlPopupMemo.h"

#include <string>
#include <utility>

#include "engine/GameObject.h"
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
  if (!memos) return;
  gameObject()->SetActive(true);
  KVTCtrlManager::inst()->SetCollider(gameObject());
  StartRoutine(OnSetList(*memos), "OnSetList");
}

engine::Routine KVTCtrlPopupMemo::OnSetList(CMemoList list) {
  if (!m_listMemo.empty()) {
    ClearRows();
    co_await engine::WaitFrame{};
  }
  engine::GameObject* view = m_ctrlView.Get();
  for (CMemo& memo : list.cMemo) {
    if (view) {
      engine::GameObject* row = world().CreateObject(engine::text::ToUtf8(memo.GetText(eKVTMSGMemo::ID)), view);
      row->AddComponent<engine::ui::UILabel>()->text = memo.GetText(eKVTMSGMemo::SendUserName);
    }
    m_listMemo.push_back(std::move(memo));
  }
}

void KVTCtrlPopupMemo::OnClickExit() {
  gameObject()->SetActive(false);
  KVTCtrlManager::inst()->ReleaseCollider(gameObject());
}

void KVTCtrlPopupMemo::OnHide() { ClearRows(); }

void KVTCtrlPopupMemo::ClearRows() {
  m_listMemo.clear();
  if (engine::GameObject* view = m_ctrlView.Get())
    for (auto& row : view->children()) world().Destroy(row.get());
}

KVTCtrl* KVTCtrlPopupMemo::Build(engine::GameObject* root) {
  root->GetComponent<engine::ui::UIPanel>()->depth = 30;
  auto* popup = root->AddComponent<KVTCtrlPopupMemo>();
  engine::World& world = root->world();
  popup->m_ctrlView = world.CreateObject("grdMemo", root);
  engine::GameObject* exit = world.CreateObject("btnExit", root);
  exit->transform().localPosition = {300, 200, 0};
  exit->AddComponent<engine::ui::BoxCollider>()->size = {80, 80, 0};
  auto* msg = exit->AddComponent<engine::ui::UIButtonMessage>();
  msg->target = root;
  msg->functionName = "OnClickExit";
  popup->m_btnExit = exit;
  return popup;
}
