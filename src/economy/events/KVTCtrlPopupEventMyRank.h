#pragma once
// KVTCtrlPopupEventMyRank: the ranking of an item-collection event (control PopupEventMyRank).
#include "engine/Ref.h"
#include "server/records/KVTReplyRecords.h"
#include "shell/KVTCtrl.h"
#include "shell/KVTCtrlList.h"
#include "shell/KVTGridExtention.h"

class KVTCtrlPopupEventMyRank : public KVTCtrl {
 public:
  engine::Ref<KVTCtrlList> m_ctrlView;
  KVTRowTemplate m_prefab;  // KVTCtrlItemRankFriend

  KVTCtrlPopupEventMyRank();

  void SetPopup(const CEventRankerList& list);  // one row per ranker, named by its rank
  void OnClickExit();

  static KVTCtrl* Build(engine::SceneObject* root);
};
