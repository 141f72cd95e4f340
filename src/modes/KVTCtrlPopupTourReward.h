#pragma once
// KVTCtrlPopupTourReward (slot PopupTourReward): one tournament's reward table, the club's own
// standing checked. Rows come from the tournament reward table; the row of rank 32 pays every
// rank from 32 down.
#include "data/sDataRecords.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/ui/SheetImage.h"
#include "engine/ui/TextLabel.h"
#include "shell/KVTCtrl.h"
#include "shell/KVTCtrlList.h"

// A reward row: grade, item reward, SP reward and the check mark of the club's standing.
class KVTCtrlItemTourReward : public KVTCtrl {
 public:
  static constexpr int kLastPaidRank = 32;

  engine::Ref<engine::ui::TextLabel> m_lblGrade, m_lblReward1, m_lblReward2;
  engine::Ref<engine::ui::SheetImage> m_sprCheckMark;

  void SetData(const sDataTournament& data, int iType, int myJoin, int myRank);
  // Whether the row of `rowRank` in tournament `iType`'s table is the club's standing.
  static bool IsMine(int rowRank, int iType, int myJoin, int myRank);
};

class KVTCtrlPopupTourReward : public KVTCtrl {
 public:
  engine::Ref<engine::SceneObject> m_pfItem;  // the row template, hidden at creation
  KVTRowTemplate m_rowTemplate;
  engine::Ref<KVTCtrlList> m_ctrlView;
  engine::Ref<engine::ui::TextLabel> m_lblTitle;
  int m_type = 0;
  int m_myJoin = -1;
  int m_myRank = 0;

  KVTCtrlPopupTourReward();

  void OnCreate() override;
  void SetPopup(int type, int myJoin, int myRank);
  void UpdateControl() override;
  void OnClickExit();

  static KVTCtrl* Build(engine::SceneObject* root);
};
