#pragma once
// KVTCtrlPopupLeaugeReward (slot PopupLeagueReward): the world-ranking reward table, one row per
// tier from first place down, with its GP and SP.
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "shell/KVTCtrl.h"
#include "shell/KVTCtrlList.h"

class KVTCtrlPopupLeaugeReward : public KVTCtrl {
 public:
  engine::Ref<engine::SceneObject> m_pfItem;  // the row template, hidden at creation
  KVTRowTemplate m_rowTemplate;
  engine::Ref<KVTCtrlList> m_ctrlView;

  KVTCtrlPopupLeaugeReward();

  void OnCreate() override;
  void SetPopup(int myPoint);
  void UpdateControl() override;
  void OnClickExit();

  static KVTCtrl* Build(engine::SceneObject* root);
};
