#pragma once
// KVTPanelMatchInfinity: the infinity ladder screen (screen MatchInfinity). A map of four
// groups of four areas; the club joins one area of the group that matches its level and plays
// an endless run there, each win raising its streak and the next computer opponent's level.
// The screen shows the season values and the rankings, joins an area and starts matches
// through the opponent search. Beside it: the overall ranking and season result popups and
// the home summary.
#include <array>
#include <optional>

#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/ui/ImageSwapButton.h"
#include "engine/ui/TextLabel.h"
#include "server/receivers/KVTPanelMatchInfinityReceiver.h"
#include "shell/KVTCtrl.h"
#include "shell/KVTCtrlList.h"
#include "shell/KVTGridExtention.h"
#include "shell/KVTPanel.h"

class KVTPanelMatchInfinity : public KVTPanel, public KVTPanelMatchInfinityReceiver {
 public:
  // ---- scene parts ----
  engine::Ref<engine::SceneObject> m_rootGroup;
  std::array<std::array<engine::Ref<engine::SceneObject>, 4>, 4> m_arrayArea;  // [group - 1][column - 1]
  engine::Ref<engine::ui::TextLabel> m_lblRankType, m_lblTitle, m_lblWinStreak, m_lblWins, m_lblDesc1, m_lblDesc2;
  engine::Ref<engine::ui::ImageSwapButton> m_btnJoin, m_btnStart;
  engine::Ref<engine::SceneObject> m_objMyInfo;
  std::u16string m_sprArea;                       // the joined area's flag sprite
  engine::Ref<KVTCtrlList> m_ctrlView;  // ranking rows named by club id
  KVTRowTemplate m_template;            // KVTCtrlItemRankFriend rows
  engine::Ref<engine::SceneObject> m_trmWinningAlram;

  // ---- state ----
  CInfinityInfo m_cInfinityInfo;
  CInfinityAreaInfoList m_cInfinityAreaInfoList;
  std::array<int, 7> iMyInfo{};
  static inline int m_iSelectedArea = 0;
  static inline int m_iSelectedGroup = 0;
  static inline int m_iJoinArea = 0;
  bool m_bIsOff = true;
  int m_oldCount = -1;
  int m_sortPos = 1;
  int rankerListType = 0;  // 0 area ranking, 1 group ranking

  KVTPanelMatchInfinity();

  void OnShow() override;
  void OnSetAreaInfo(const CInfinityInfo& info, const CInfinityAreaInfoList& areas) override;
  void OnSetRankerList(const CInfinityRankerList& list) override;
  void SetOpponentTeam(const CMatchAddStatsList& stats, const CClubInfo& club, const CPlayerList& players) override;
  void SetOpponentTeam(const CMatchAddStatsList& stats) override;

  void OnClickSelectArea(int index);
  void OnClickGroupRank(int group);
  void OnClickTotalRank();
  void OnClickRankingSort(int index);
  void OnClickJoinArea();
  void OnClickStart();
  void OnClickReward();
  void OnClickExit();
  void OnPopupOK(int handle);

  static int GetGroupAILevel(int group) { return group * 10 + 10; }
  // Whether a club of this level may join an area of this group.
  static bool IsLevelInGroup(int level, int group);

  static KVTPanel* Build(engine::SceneObject* root);

 private:
  void RebuildRanking(const CInfinityRankerList* list);
  engine::SceneObject* AreaNode(int area) const;
};

// The overall ranking popup (slot PopupInfinityRank).
class KVTCtrlPopupInfinityRank : public KVTCtrl {
 public:
  engine::Ref<KVTCtrlList> m_ctrlView;
  KVTRowTemplate m_template;  // KVTCtrlItemRankFriend rows, named by their range id
  int m_iCurrentMainTab = 1;

  KVTCtrlPopupInfinityRank();
  void SetPopup();
  void OnClickTab(int idx);
  void OnSetList(const CInfinityRankerList& list);
  void OnClickExit();
  static KVTCtrl* Build(engine::SceneObject* root);
};

// The season result popup (slot PopupInfinityResult).
class KVTCtrlPopupInfinityResult : public KVTCtrl {
 public:
  engine::Ref<engine::ui::TextLabel> m_lblSeason, m_lblRank, m_lblResult1, m_lblResult2, m_lblContent1, m_lblContent2;

  KVTCtrlPopupInfinityResult();
  void SetPopup(const CNewInfinitySeason& cNewSeason, int nParam);
  void OnClickExit();
  static KVTCtrl* Build(engine::SceneObject* root);
};

// The reward table popup (slot PopupInfinityReward): the groups and the overall ranking on the
// left, the selected one's seven tiers on the right.
class KVTCtrlPopupInfinityReward : public KVTCtrl {
 public:
  engine::Ref<KVTCtrlList> m_ctrlViewTitle, m_ctrlViewReward;
  KVTRowTemplate m_pfItemList;    // KVTCtrlItemLeagueList rows
  KVTRowTemplate m_pfItemReward;  // KVTCtrlItemLeagueReward rows
  int m_iJoinGroup = 0;
  bool bUpdated = false;
  int curSelected = 0;

  KVTCtrlPopupInfinityReward();
  void SetPopup(int iJoinGroup);
  void UpdateControl() override;
  void OnClickTitle(int idx);
  void OnClickExit();
  static KVTCtrl* Build(engine::SceneObject* root);
};

// The home screen's infinity summary.
class KVTCtrlDisplayInfinityInfo : public KVTCtrl {
 public:
  engine::Ref<engine::ui::TextLabel> m_lblRank, m_lblRecord, m_lblRanking;
  engine::Ref<engine::SceneObject> m_newSeason, m_btnShotcut;

  void SetData(const CHomeInfinityInfo& info);
};
