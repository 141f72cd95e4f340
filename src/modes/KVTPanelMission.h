#pragma once
// KVTPanelMission: the mission screen (screen Mission): daily missions, achievements (one
// mission of each chain at a time) and tutorial missions on three tabs, a claim mark on each
// tab with a claimable mission, and the club's Mission alarm cleared once no tab has one. The
// screen keeps no mission data: every showing, tab switch and claim asks the server again.
#include <array>

#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "modes/KVTCtrlItemMission.h"
#include "server/receivers/KVTPanelMissionReceiver.h"
#include "shell/KVTCtrlList.h"
#include "shell/KVTCtrlTabButton.h"
#include "shell/KVTGridExtention.h"
#include "shell/KVTPanel.h"

class KVTPanelMission : public KVTPanel, public KVTPanelMissionReceiver {
 public:
  enum class eTab { Daily = 0, Achieve = 1, Tutorial = 2, Num = 3 };

  KVTRowTemplate m_ctrlPrefab;  // a KVTCtrlItemMission row
  engine::Ref<KVTCtrlList> m_ctrlView;
  engine::Ref<KVTCtrlTabButton> m_tabTutorial;
  std::array<engine::Ref<engine::SceneObject>, 3> m_tabIcon;  // claim marks, in tab order
  bool m_bJustPropertyChanged = false;
  eTab m_eCurTab = eTab::Daily;

  KVTPanelMission();

  void OnUpdatePanel() override;

  void SetMissionListAll(const CMissionDailyList& daily, const CMissionList& achieve,
                         const CMissionTutorialList& tutorial) override;
  // A list of another kind than the current tab's leaves the rows as they are.
  void SetMissionList(const std::any& list) override;
  void OnSuccessReward(int32_t iResult) override;

  void OnClickTab(int idx);
  void OnClickReward(int idx);

  // The check pass sets the marks (and reports the all-done achievements) from every list
  // given; the build pass also fills the rows of the current tab's list.
  void OnSetList(bool bCheck, const CMissionDailyList* cDailyList, const CMissionList* cAchieveList,
                 const CMissionTutorialList* cTutorialList);
  void SetMissionData(const sDataMission& data, int iCount, bool bComplete);

  // The tab a mission id belongs to.
  static eTab TabOf(int missionID);

  static KVTPanel* Build(engine::SceneObject* root);
};
