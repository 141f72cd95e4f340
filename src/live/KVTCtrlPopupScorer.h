#pragma once
// KVTCtrlPopupScorer (slot PopupScorer): the goals and assists of the match, one row per entry
// of the live screen's scorer log, in order. Opened from the result popup over a modal blocker.
#include "engine/Ref.h"
#include "shell/KVTCtrl.h"
#include "shell/KVTCtrlList.h"
#include "shell/KVTGridExtention.h"

class KVTCtrlPopupScorer : public KVTCtrl {
 public:
  engine::Ref<KVTCtrlList> m_ctrlView;
  KVTRowTemplate m_prefGoal;    // a KVTCtrlGoalPlayer row for a goal
  KVTRowTemplate m_prefAssist;  // a KVTCtrlGoalPlayer row for an assist

  KVTCtrlPopupScorer();

  // Shows the popup and fills it from the scorer log (empty when the live screen has not been
  // shown in this run). Each row shows its player's count as of that event.
  void SetPopup();
  void OnClickExit();

  // The popup's objects under the slot's object: the list "ScorerList" with rows "goal" and
  // "assist" (each a KVTCtrlGoalPlayer), and the button "btnExit".
  static KVTCtrl* Build(engine::SceneObject* root);
};
