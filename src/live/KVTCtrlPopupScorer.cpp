/*
 * Fills the scorer popup from the live screen's log and closes it again. Opening shows the slot,
 * raises the blocker, empties the list and then adds one row per usable log entry, built from the
 * goal or assist template. The rows read their numbers from the shared live player models, so each
 * count is written there just before its row is filled.
 */
#include "live/KVTCtrlPopupScorer.h"

#include "club/KVTClubWidgets.h"
#include "engine/World.h"
#include "live/KVTCtrlGoalPlayer.h"
#include "live/KVTLivePlayer.h"
#include "live/KVTPanelLive.h"
#include "shell/KVTCtrlManager.h"
#include "shell/KVTGridController.h"
#include "shell/KVTListBuilder.h"
#include "shell/KVTPanelManager.h"

KVTCtrlPopupScorer::KVTCtrlPopupScorer() { Handle("OnClickExit", &KVTCtrlPopupScorer::OnClickExit); }

void KVTCtrlPopupScorer::SetPopup() {
  KVTCtrlManager* cm = KVTCtrlManager::inst();
  if (cm) {
    cm->SetShown(eCtrl::PopupScorer, true);
    cm->SetCollider(sceneObject());
  }
  KVTCtrlList* view = m_ctrlView.Get();
  if (!view) return;
  // Reopening starts from an empty list, so rows of an earlier opening are not repeated.
  view->DeleteAllItem();
  const KVTPanelManager* pm = KVTPanelManager::inst();
  const auto* live = pm ? dynamic_cast<const KVTPanelLive*>(pm->GetPanel(eKVTPanel::Live)) : nullptr;
  if (live) {
    for (const KVTScorerSave& entry : live->m_listScorer) {
      KVTLivePlayer* player = entry.m_player.Get();
      const KVTRowTemplate& prefab = entry.m_isGoaler ? m_prefGoal : m_prefAssist;
      if (!player || !prefab) continue;
      engine::SceneObject* row = view->AddItem(prefab);
      auto* item = row ? row->GetComponent<KVTCtrlGoalPlayer>() : nullptr;
      // The logged count overwrites the live model's counter. A player logged with goal counts 1
      // and 2 gets a first row with 1, a second with 2, and the model ends on 2.
      if (!item) continue;
      (entry.m_isGoaler ? player->m_iGoals : player->m_iAssists) = entry.m_count;
      item->m_isStataic = true;
      item->SetGoalPlayer(entry.m_isGoaler, player, entry.m_min);
    }
  }
  if (engine::ui::CellGrid* grid = view->m_grid.Get()) Kavetor::KVTGridController::ArrangeGrid(grid, true);
}

void KVTCtrlPopupScorer::OnClickExit() {
  KVTCtrlManager* cm = KVTCtrlManager::inst();
  if (!cm) return;
  cm->SetShown(eCtrl::PopupScorer, false);
  cm->ReleaseCollider(sceneObject());
}

KVTCtrl* KVTCtrlPopupScorer::Build(engine::SceneObject* root) {
  auto* popup = root->AddComponent<KVTCtrlPopupScorer>();
  popup->m_ctrlView = kvt::shell::BuildList(root, "ScorerList", {{500, 400}, {500, 80}});
  kvt::club::MakeButton(root, root, "btnExit", "OnClickExit", 260, 240);
  // The row builders outlive this call but keep just the name pointer, so names must be string
  // literals or live as long.
  auto rowTemplate = [](const char* name) -> KVTRowTemplate {
    return [name](engine::SceneObject* parent) {
      return KVTCtrlGoalPlayer::Build(parent->world(), parent, name)->sceneObject();
    };
  };
  popup->m_prefGoal = rowTemplate("goal");
  popup->m_prefAssist = rowTemplate("assist");
  return popup;
}
