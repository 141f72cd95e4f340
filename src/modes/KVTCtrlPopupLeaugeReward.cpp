/*
 * Shows the world-ranking rewards as a scrolling list that is rebuilt from the data manager's
 * table on each refresh. SetPopup only shows the popup and takes the modal blocker; the rows come
 * from UpdateControl, which empties the list and adds one row per table entry. Build supplies both
 * the list and the function that makes a row, and without either of them UpdateControl does
 * nothing.
 */
#include "modes/KVTCtrlPopupLeaugeReward.h"

#include <string>

#include "data/KVTDataManager.h"
#include "modes/KVTModesScene.h"
#include "modes/KVTRankingRows.h"
#include "shell/KVTCtrlManager.h"
#include "shell/KVTGridController.h"
#include "shell/KVTListBuilder.h"

KVTCtrlPopupLeaugeReward::KVTCtrlPopupLeaugeReward() { Handle("OnClickExit", &KVTCtrlPopupLeaugeReward::OnClickExit); }

void KVTCtrlPopupLeaugeReward::OnCreate() { modes_scene::SetShown(m_pfItem.Get(), false); }

// The point argument is ignored: no row is marked as the player's own.
void KVTCtrlPopupLeaugeReward::SetPopup(int /*myPoint*/) {
  sceneObject()->SetActive(true);
  if (KVTCtrlManager* controls = KVTCtrlManager::inst()) controls->SetCollider(sceneObject());
}

void KVTCtrlPopupLeaugeReward::UpdateControl() {
  KVTCtrlList* list = m_ctrlView.Get();
  const KVTDataManager* data = KVTDataManager::inst();
  if (!list || !data || !m_rowTemplate) return;
  // The old rows go first, otherwise a second refresh would add the table again below them.
  list->DeleteAllItem();
  list->BeginAdd();
  const auto& rows = data->m_listWorldRanking;
  for (size_t i = 0; i < rows.size(); ++i) {
    engine::SceneObject* row = list->Adding(m_rowTemplate);
    if (!row) continue;
    // The name is the row's index in the table, counted from 0.
    row->SetName(std::to_string(i));
    row->SetActive(true);
    if (auto* item = row->GetComponent<KVTCtrlItemLeagueReward>())
      item->SetData(rows[i].szTitle, rows[i].szKeyRewardGP, rows[i].szKeyRewardSP);
  }
  list->EndAdd();
  // The grid is arranged once, after the last row is in, and not per row.
  Kavetor::KVTGridController::ArrangeGrid(list->m_grid.Get(), true);
}

void KVTCtrlPopupLeaugeReward::OnClickExit() {
  sceneObject()->SetActive(false);
  if (KVTCtrlManager* controls = KVTCtrlManager::inst()) controls->ReleaseCollider(sceneObject());
}

KVTCtrl* KVTCtrlPopupLeaugeReward::Build(engine::SceneObject* root) {
  auto* popup = root->AddComponent<KVTCtrlPopupLeaugeReward>();
  popup->m_pfItem = KVTCtrlItemLeagueReward::Build(root, "objRow")->sceneObject();
  // UpdateControl makes its rows through this function, not by copying m_pfItem, so a change to
  // the row's layout belongs in KVTCtrlItemLeagueReward::Build, which serves both.
  popup->m_rowTemplate = [](engine::SceneObject* parent) {
    return KVTCtrlItemLeagueReward::Build(parent, "objRow")->sceneObject();
  };
  kvt::shell::ListLayout layout;
  layout.viewSize = {400, 400};
  layout.cellSize = {400, 60};
  popup->m_ctrlView = kvt::shell::BuildList(root, "lstReward", layout);
  modes_scene::Button(root, root, "btnExit", "OnClickExit", {220, 250, 0});
  return popup;
}
