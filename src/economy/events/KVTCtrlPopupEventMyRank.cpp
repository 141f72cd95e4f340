/*
 * Shows a ranking list in a popup that is built once, hidden, and reused. SetPopup activates it,
 * claims the collider and rebuilds the rows from the list; the exit button hides it and releases
 * the collider again. Rows come from the template function that Build stores, so Build has to run
 * before the first SetPopup.
 */
#include "economy/events/KVTCtrlPopupEventMyRank.h"

#include "economy/KVTEconomyWidgets.h"
#include "modes/KVTRankingRows.h"
#include "shell/KVTCtrlManager.h"
#include "shell/KVTGridController.h"
#include "shell/KVTListBuilder.h"

using namespace kvt::economy::widgets;

KVTCtrlPopupEventMyRank::KVTCtrlPopupEventMyRank() { Handle("OnClickExit", &KVTCtrlPopupEventMyRank::OnClickExit); }

void KVTCtrlPopupEventMyRank::SetPopup(const CEventRankerList& list) {
  sceneObject()->SetActive(true);
  if (KVTCtrlManager::HasInstance()) KVTCtrlManager::inst()->SetCollider(sceneObject());
  KVTCtrlList* view = m_ctrlView.Get();
  if (!view) return;
  // The popup is reused, so rows left from the last opening go first; the new ones would otherwise
  // follow them.
  view->DeleteAllItem();
  view->BeginAdd();
  for (const CEventRanker& ranker : list.cEventRanker) {
    engine::SceneObject* row = view->Adding(m_prefab);
    // A row that could not be made drops only its own ranker; the loop goes on with the next.
    if (!row) continue;
    row->SetName(engine::text::ToUtf8(ranker.GetText(eKVTMSGEventRanker::Rank)));
    row->SetActive(true);
    if (auto* r = row->GetComponent<KVTCtrlItemRankFriend>()) r->SetData(ranker);
  }
  view->EndAdd();
  // The grid is arranged after EndAdd, when the full set of rows is in place.
  if (engine::ui::CellGrid* grid = view->m_grid.Get()) Kavetor::KVTGridController::ArrangeGrid(grid, true);
}

void KVTCtrlPopupEventMyRank::OnClickExit() {
  sceneObject()->SetActive(false);
  if (KVTCtrlManager::HasInstance()) KVTCtrlManager::inst()->ReleaseCollider(sceneObject());
}

KVTCtrl* KVTCtrlPopupEventMyRank::Build(engine::SceneObject* root) {
  auto* popup = root->AddComponent<KVTCtrlPopupEventMyRank>();
  popup->m_ctrlView = kvt::shell::BuildList(root, "RankView", {{500, 600}, {500, 80}});
  popup->m_prefab = [](engine::SceneObject* parent) { return KVTCtrlItemRankFriend::Build(parent, "ItemRankFriend")->sceneObject(); };
  MakeButton(root, root, "btnExit", "OnClickExit");
  root->SetActive(false);
  return popup;
}
