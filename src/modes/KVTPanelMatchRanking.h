#pragma once
// KVTPanelMatchRanking: the world-ranking screen (screen MatchWorldRaking). A points league
// season: a joined club plays up to 15 matches a day against opponents the server finds, and
// sees the rankers, its points day by day and its recent matches. Matches start through the
// common start flow and the opponent search.
#include <any>
#include <vector>

#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/ui/ImageSwapButton.h"
#include "engine/ui/TextLabel.h"
#include "server/receivers/KVTPanelMatchRankingReceiver.h"
#include "shell/KVTCtrlList.h"
#include "shell/KVTPanel.h"

class KVTCtrlLeagueInfo;
class KVTCtrlLeaugeHistory;

class KVTPanelMatchRanking : public KVTPanel, public KVTPanelMatchRankingReceiver {
 public:
  static constexpr int kDailyMatches = 15;
  static constexpr int kAchievementPoints = 2000;
  static constexpr int kTutorialMission = 5016;

  // ---- scene parts ----
  engine::Ref<engine::ui::TextLabel> m_lblTitle;
  engine::Ref<KVTCtrlList> m_ctrlView;        // rankers, rows named by club id
  engine::Ref<engine::SceneObject> m_pfItem;  // the ranker row template, hidden at creation
  KVTRowTemplate m_rowTemplate;
  engine::Ref<engine::ui::TextLabel> m_lblLeageCount, m_lblLeagePoint, m_lblLeageGoals;
  engine::Ref<KVTCtrlLeagueInfo> m_ctrlLeague;
  engine::Ref<engine::ui::ImageSwapButton> m_btnStart, m_btnJoin;
  engine::Ref<KVTCtrlLeaugeHistory> m_ctrlHistory;

  // ---- state ----
  int m_sortPos = 0;  // ranker type, 0 or 1

  KVTPanelMatchRanking();

  void OnCreate() override;
  void OnShow() override;
  void OnUpdatePanel() override;
  void SetList(const std::any& list) override;
  void SetLeagueInfo(const CLeagueInfo& info, const CLeagueDailyList& daily) override;
  void OnSetLeagueHistory(const CMatchHistoryList& list) override;
  void SetOpponentTeam(const CMatchAddStatsList& stats, const CClubInfo& club, const CPlayerList& players) override;

  void OnClickRankingSort(int index);
  void OnClickStart();
  void OnPopupOK(int handle);
  void OnClickReward();
  void OnClickPlayerRank();
  void OnClickLeagueJoin();

  // The rankers shown for a ranker type, in order (see the screen's rules of each type).
  static std::vector<const CLeagueRanker*> ShownRankers(const CLeagueRankerList& list, int rankerType, int myClubID);

  static KVTPanel* Build(engine::SceneObject* root);
};
