#pragma once
// KVTPanelMatchTQLeague: the product-named league screen (screen MatchTalvoLeague). A season
// has seven match days; the screen shows the table of the user's league and group on a chosen
// day, or the master league (7) or the world league (6, one group per tap), and starts a match
// against a club of the user's table. Beside it: the table row, the season result and reward
// popups.
#include <array>
#include <string>
#include <vector>

#include "data/sDataRecords.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/ui/TextLabel.h"
#include "server/receivers/KVTPanelMatchTQLeagueReceiver.h"
#include "shell/KVTCtrl.h"
#include "shell/KVTCtrlList.h"
#include "shell/KVTGridExtention.h"
#include "shell/KVTPanel.h"

class KVTCtrlEmblem;
class KVTCtrlTabButton;
namespace Kavetor {
class KVTButtonMessage;
}
namespace engine::ui {
class SheetImage;
}

// One club of a league table.
class KVTCtrlItemTQLeagueClub : public KVTCtrl {
 public:
  engine::Ref<KVTCtrlEmblem> m_ctrlEmblem;
  engine::Ref<engine::ui::TextLabel> m_lblRank, m_lblClubName, m_lblLevel, m_lblNation, m_lblWin, m_lblDraw, m_lblLose,
      m_lblGoals, m_lblLost, m_lblScore, m_lblMatchState;
  engine::Ref<engine::ui::SheetImage> m_sprCheckMark;
  engine::Ref<Kavetor::KVTButtonMessage> m_btnMatch;
  std::array<engine::Ref<engine::SceneObject>, 3> m_trmArraw;  // promotion, stay, relegation
  std::array<engine::Ref<engine::SceneObject>, 3> m_trmTropy;  // first to third place
  engine::Ref<engine::SceneObject> m_sprWin;

  void SetData(int nTQLeague, int nGroup, const CTQLeagueClub& cTQLeagueClub);

  // A row `name` under `parent`; its match button sends "OnClickTQLeagueMatch" to `screen`.
  static KVTCtrlItemTQLeagueClub* Build(engine::SceneObject* parent, const std::string& name, engine::SceneObject* screen);
};

class KVTPanelMatchTQLeague : public KVTPanel, public KVTPanelMatchTQLeagueReceiver {
 public:
  static constexpr int kDayTabGroup = 10;
  static constexpr int kMasterLeague = 7;
  static constexpr int kWorldLeague = 6;

  // ---- scene parts ----
  engine::Ref<engine::ui::TextLabel> m_lblTitle;
  engine::Ref<KVTCtrlList> m_ctrlView;
  KVTRowTemplate m_pfItem;  // KVTCtrlItemTQLeagueClub rows
  engine::Ref<engine::SceneObject> m_trmCategory;
  std::vector<engine::Ref<KVTCtrlTabButton>> m_toggleTab;  // the day tabs, collected at the first start
  engine::Ref<engine::SceneObject> m_toggleMaster;

  // ---- state ----
  static inline int m_iSelectedItem = 0;  // the club id chosen for the next match
  int m_nYear = 0, m_nRound = 0, m_nLeague = 0, m_nGroup = 0, m_nDaily = 0;
  bool m_bIsMasterLeague = false, m_bIsWorldLeague = false;
  int m_worldGroupMax = 0;  // the number of world groups, 0 until a world table came
  int m_worldGroupCur = 1;  // the world group to ask for next

  KVTPanelMatchTQLeague();

  void Start() override;
  void OnShow() override;
  void OnUpdatePanel() override;

  void SetTalvoLeagueInfo(const CTalvoLeagueInfo& info) override;
  void SetTQLeagueClubList(const CTalvoLeagueClubList& list, int32_t groupCount) override;
  void SetOpponentTeam(const CMatchAddStatsList& stats, const CClubInfo& club, const CPlayerList& players) override;

  void OnClickTQLeagueDaily(int idx);
  void OnClickTQLeagueMatch(int idx);
  void OnClickMasterLeague();
  void OnClickWorldLeague();
  void OnClickReward();
  void OnClickPlayerRank();
  void OnPopupOK(int handle);

  // The screen's objects: "lblTitle", the table "ClubList", the day tabs "Category/btnTab1".."7"
  // (toggle group 10, each with "lblDay"), "btnMaster", "btnWorld", "btnReward", "btnPlayerRank".
  static KVTPanel* Build(engine::SceneObject* root);

 private:
  // "{year} year {round} season  {league part}".
  std::u16string SeasonTitle(const std::u16string& league) const;
  std::u16string OwnGroupTitle() const;
};

// The season result popup (slot PopupTQLeagueResult), opened by the home screen's arrivals.
class KVTCtrlPopupTQLeagueResult : public KVTCtrl {
 public:
  engine::Ref<engine::ui::TextLabel> m_lblSeason, m_lblState, m_lblContent1, m_lblContent2, m_lblResult;

  KVTCtrlPopupTQLeagueResult();
  void SetPopup(const CNewTQSeason& cNewTQSeason, int nParam);
  void OnClickExit();
  static KVTCtrl* Build(engine::SceneObject* root);
};

// The reward popup (slot PopupTQLeagueReward): the leagues on the left, the selected one's
// five reward tiers on the right, first place first.
class KVTCtrlPopupTQLeaugeReward : public KVTCtrl {
 public:
  engine::Ref<KVTCtrlList> m_ctrlViewTitle, m_ctrlViewReward;
  KVTRowTemplate m_pfItemList;    // KVTCtrlItemLeagueList rows
  KVTRowTemplate m_pfItemReward;  // KVTCtrlItemLeagueReward rows
  int m_myTQLeague = 0;
  bool bUpdated = false;
  int curSelected = 0;

  KVTCtrlPopupTQLeaugeReward();
  void SetPopup(int myTQLeague);
  void UpdateControl() override;
  void OnClickTitle(int idx);
  void OnClickExit();
  static KVTCtrl* Build(engine::SceneObject* root);
};
