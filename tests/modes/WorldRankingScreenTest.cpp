// The world-ranking screen: the season information and the buttons it offers, the ranker
// orders, the ranker type buttons, the start flow and its checks, the reward table, the
// achievement, and the road from the hub through the screen to a match.
#include <gtest/gtest.h>

#include "club/KVTClubHooks.h"
#include "live/KVTLiveTeam.h"
#include "modes/KVTCtrlLeagueInfo.h"
#include "modes/KVTCtrlLeaugeHistory.h"
#include "modes/KVTCtrlPopupLeaugeReward.h"
#include "modes/KVTCtrlPopupPlayerRank.h"
#include "modes/KVTPanelMatchRanking.h"
#include "modes/KVTRankingRows.h"
#include "modes/WorldFixture.h"
#include "shell/KVTReplyList.h"

namespace kvt::test {
namespace {

using engine::text::Format;
using R = eKVTMSGLeagueRanker;

// Runs the world-ranking panel inside the test client and compares its labels, buttons and rows
// with what the local server was asked and what it answered. Some tests hand replies straight to
// the panel through SetLeagueInfo, SetList or OnPopupOK, while others set an answer first and then
// show the panel, so that the whole request path runs. Received requests add up over a test, which
// is why counts are noted before an action and compared with one more after it. Most steps wait
// for the client to be idle before the next one, since a pending reply could still change the
// screen.
class WorldRankingScreen : public WorldFixture {
 protected:
  // The hook is static, and the achievement test sets a lambda that refers to its own local
  // vector. Emptying it here keeps a later test from calling into a vector that is gone.
  ~WorldRankingScreen() override { KVTClubHooks::OnAchievement = {}; }
  KVTPanelMatchRanking* screen() { return pm()->GetPanel<KVTPanelMatchRanking>(eKVTPanel::MatchWorldRaking); }
  void SetWorldPoints(int points) { club()->m_cMyClubInfo.SetInt(eKVTMSGClubInfo::WorldRankingPoint, points); }

  // Shown, its first requests answered by the catalogue.
  void Open() {
    pm()->SetCurPanel(eKVTPanel::MatchWorldRaking);
    // A failed assertion here leaves only Open, and the calling test goes on. On a second showing
    // the earlier request counts as well, so the idle wait below is what covers the new reply.
    ASSERT_TRUE(RunUntilReceived("LeagueInfo", 1));
    ASSERT_TRUE(RunUntilIdle());
    tw.RunFrames(2);
  }
  // Whether a club has played is told by its wins, draws and losses together, not by its points,
  // so a ranker with 900 points and 0, 0, 0 stands for one that has not played.
  static CLeagueRanker Ranker(int id, int points, int win, int draw, int lose) {
    CLeagueRanker r;
    r.SetInt(R::ClubID, id);
    r.SetInt(R::WorldRankingPoint, points);
    r.SetInt(R::Win, win);
    r.SetInt(R::Draw, draw);
    r.SetInt(R::Lose, lose);
    return r;
  }
  // The daily count is the number of matches already played today, and the screen shows what is
  // left of 15. Year and round are the same in each case, so the title stays "2026 year 3 season".
  static CLeagueInfo Info(int join, int dailyMatches) {
    CLeagueInfo info;
    using L = eKVTMSGLeagueInfo;
    info.SetInt(L::Year, 2026);
    info.SetInt(L::Round, 3);
    info.SetInt(L::Join, join);
    info.SetInt(L::DailyMatchCount, dailyMatches);
    return info;
  }
  // Names are read in child order, so a comparison checks the order of the rows as well as which
  // ones are there. Inactive children and those named "remove" do not count as rows.
  std::vector<std::string> RowNames() {
    std::vector<std::string> out;
    for (const auto& child : screen()->m_ctrlView->GetGridRoot()->children())
      if (child->IsActive() && child->name() != "remove") out.push_back(child->name());
    return out;
  }
};

// Type 0 puts clubs that have played and have points first, by falling points, then those that
// have not played, in the order received. Club 4 therefore stays behind club 2 in spite of its 900
// points. Type 1 keeps the received order and drops the last entry when the own club already
// stands earlier in the list.
TEST_F(WorldRankingScreen, RankerOrders) {
  CLeagueRankerList list;
  list.cLeagueRanker = {
      Ranker(1, 1200, 1, 0, 0),  // played with points
      Ranker(2, 0, 0, 0, 0),     // not played
      Ranker(3, 1500, 0, 1, 0),
      Ranker(4, 900, 0, 0, 0),   // not played, points kept from before
      Ranker(5, 0, 1, 0, 0),     // played, no points: left out of type 0
      Ranker(6, 1200, 0, 0, 2),  // equal to club 1: after it, as received
  };
  // The own club's ID is 0 where the list holds no such club, which for type 1 means that no entry
  // is dropped.
  struct Case {
    int type, mine;
    std::vector<int> ids;
  } cases[] = {
      {0, 0, {3, 1, 6, 2, 4}},
      {0, 1, {3, 1, 6, 2, 4}},       // the own club changes nothing in type 0
      {1, 0, {1, 2, 3, 4, 5, 6}},    // not in the list: all
      {1, 3, {1, 2, 3, 4, 5}},       // came earlier: the last is left out
      {1, 1, {1, 2, 3, 4, 5}},
      {1, 6, {1, 2, 3, 4, 5, 6}},    // the own club is the last
  };
  for (const Case& c : cases) {
    std::vector<int> ids;
    for (const CLeagueRanker* r : KVTPanelMatchRanking::ShownRankers(list, c.type, c.mine)) ids.push_back(r->GetInt(R::ClubID));
    EXPECT_EQ(ids, c.ids) << "type " << c.type << " mine " << c.mine;
  }
  // Type 1 may drop the last entry, so a list without one has to be handled too.
  EXPECT_TRUE(KVTPanelMatchRanking::ShownRankers(CLeagueRankerList{}, 1, 1).empty());
}

// A joined club sees Start and one that has not joined sees Join, never both. The matches left are
// 15 less those played: 14 played leaves 1, while 22 played shows 0 and not -7. At 0 the colour
// changes and Start stays visible but disabled.
TEST_F(WorldRankingScreen, SeasonInformationAndItsButtons) {
  Ready(50, 50);
  SetWorldPoints(1320);
  Open();
  struct Case {
    int join, daily;
    std::u16string count;
    bool start, startEnabled, join_;
  } cases[] = {
      {1, 0, u"[FFA800]15[-]", true, true, false},
      {1, 14, u"[FFA800]1[-]", true, true, false},
      {1, 15, u"[FF3300]0[-]", true, false, false},
      {1, 22, u"[FF3300]0[-]", true, false, false},
      {0, 3, u"[FFA800]12[-]", false, false, true},
  };
  for (const Case& c : cases) {
    // Each SetLeagueInfo call asks for the ranker list again, so the count is taken before it.
    const size_t asked = server.Received("LeagueRankerList").size();
    // Start is disabled beforehand, so the cases that expect it enabled pass only if SetLeagueInfo
    // enables it, not because an earlier case left it so.
    screen()->m_btnStart->SetIsEnabled(false);
    screen()->SetLeagueInfo(Info(c.join, c.daily), CLeagueDailyList{});
    const std::string at = std::to_string(c.join) + "/" + std::to_string(c.daily);
    EXPECT_EQ(screen()->m_lblTitle->text, u"2026 year 3 season") << at;
    EXPECT_EQ(screen()->m_lblLeageCount->text, c.count) << at;
    EXPECT_EQ(screen()->m_lblLeagePoint->text, u"1320P") << at;
    EXPECT_EQ(screen()->m_btnStart->sceneObject()->IsActive(), c.start) << at;
    // With Start hidden its enabled state is of no interest, so only the visible cases compare it.
    if (c.start) {
      EXPECT_EQ(screen()->m_btnStart->isEnabled(), c.startEnabled) << at;
    }
    EXPECT_EQ(screen()->m_btnJoin->sceneObject()->IsActive(), c.join_) << at;
    ASSERT_TRUE(RunUntilReceived("LeagueRankerList", asked + 1)) << at;
    EXPECT_EQ(Sent("LeagueRankerList", "RankerType"), "0") << at;
    ASSERT_TRUE(RunUntilIdle());
  }
  // Each showing hides both buttons until the information arrives (a second late here).
  const nlohmann::json joined = {{"LeagueInfo", Row(5, {{3, "1"}})}, {"LeagueDailyList", nlohmann::json::array()}};
  server.Answer("LeagueInfo", ServerReply::Json(TestGameServer::Envelope(KVTMessageTable::Code(eKVTMessage::LeagueInfo), 0,
                                                                          0, joined.dump()),
                                                1.0));
  const size_t asked = server.Received("LeagueInfo").size();
  // Going to the hub and back makes a new showing. The buttons were set by the cases above, so
  // finding both hidden three frames later proves that the showing itself hides them.
  pm()->SetCurPanel(eKVTPanel::Match);
  tw.RunFrames(2);
  pm()->SetCurPanel(eKVTPanel::MatchWorldRaking);
  tw.RunFrames(3);
  EXPECT_FALSE(screen()->m_btnStart->sceneObject()->IsActive());
  EXPECT_FALSE(screen()->m_btnJoin->sceneObject()->IsActive());
  // The client's clock keeps pace with the server's delay.
  ASSERT_TRUE(RunScaled(5.0, 1.0, [&] {
    // The request reaches the server a second before its answer is due, so its arrival alone would
    // end the wait too early. The button becoming active shows that the answer was applied.
    return server.Count("LeagueInfo") > asked && KVTWebServer::IsValidRequest() && !ws()->m_bRevMessage &&
           screen()->m_btnStart->sceneObject()->IsActive();
  }));
}

// A tap on the type already shown sends nothing, and a tap on the other type sends exactly one
// request.
TEST_F(WorldRankingScreen, RankerTypeButtons) {
  Ready(50, 50);
  Open();
  const size_t first = server.Received("LeagueRankerList").size();
  ASSERT_GE(first, 1u);
  screen()->OnClickRankingSort(0);  // shown already
  // These frames give an unwanted request time to show up before the count is compared.
  tw.RunFrames(3);
  EXPECT_EQ(server.Received("LeagueRankerList").size(), first);
  TapObj(screen()->sceneObject()->Find("btnSort1"));
  ASSERT_TRUE(RunUntilReceived("LeagueRankerList", first + 1));
  EXPECT_EQ(Sent("LeagueRankerList", "RankerType"), "1");
  screen()->OnClickRankingSort(1);
  tw.RunFrames(3);
  EXPECT_EQ(server.Received("LeagueRankerList").size(), first + 1);
  // The type survives another showing: the information asks for type 1.
  ASSERT_TRUE(RunUntilIdle());
  pm()->SetCurPanel(eKVTPanel::Match);
  tw.RunFrames(2);
  Open();
  EXPECT_EQ(Sent("LeagueRankerList", "RankerType"), "1");
}

// Each row is named after its club ID, so a row can be looked up by ID wherever the order puts it.
// Club 12 with 1300 points comes before club 11 with 1000, and club 13, which has not played,
// comes last.
TEST_F(WorldRankingScreen, RankerRowsByClubID) {
  Ready(50, 50);
  Open();
  CLeagueRankerList list;
  list.cLeagueRanker = {Ranker(11, 1000, 1, 0, 0), Ranker(12, 1300, 1, 0, 0), Ranker(13, 0, 0, 0, 0)};
  screen()->SetList(KVTMakeReplyList(list));
  tw.RunFrames(2);
  EXPECT_EQ(RowNames(), (std::vector<std::string>{"12", "11", "13"}));
  auto* row = screen()->m_ctrlView->GetListItem("12")->GetComponent<KVTCtrlItemRankFriend>();
  EXPECT_EQ(row->m_lblScore->text, u"1300P");
  // Another list replaces the rows.
  list.cLeagueRanker = {Ranker(14, 900, 0, 1, 0)};
  screen()->SetList(KVTMakeReplyList(list));
  tw.RunFrames(2);
  EXPECT_EQ(RowNames(), std::vector<std::string>{"14"});
}

// The tap only asks for confirmation, and the points are checked when that popup is confirmed. The
// two tens in its text are the limits that the cases below probe with 9 and 10.
TEST_F(WorldRankingScreen, StartChecksThePoints) {
  Ready(50, 50);
  Answer(eKVTMessage::LeagueInfo, {{"LeagueInfo", Row(5, {{3, "1"}})}, {"LeagueDailyList", nlohmann::json::array()}});
  Open();
  trace.clear();
  TapObj(screen()->sceneObject()->Find("btnStart"));
  EXPECT_EQ(Popups(), std::vector<std::string>{Popup(0, Format(PopupMsg(u"startMatch"), 10, 10))});
  TapCancel();
  // Handle 0 confirms the start: MP under 10 raises popup 103, then CP under 10 raises popup 2.
  // With 9 of both only 103 appears, because MP is checked first. Handles 1 and 103 neither search
  // nor open another popup.
  struct Case {
    int handle, mp, cp;
    int popup;  // -1 none
    bool search;
  } cases[] = {
      {0, 10, 10, -1, true}, {0, 9, 50, 103, false}, {0, 50, 9, 2, false}, {0, 9, 9, 103, false},
      {2, 0, 0, -1, true},  // short of condition, played anyway: no check at all
      {1, 50, 50, -1, false}, {103, 50, 50, -1, false},
  };
  const size_t before = server.Received("MissionTutorialClear").size();
  int searches = 0;
  for (const Case& c : cases) {
    SetPoints(c.mp, c.cp);
    trace.clear();
    screen()->OnPopupOK(c.handle);
    const std::string at = std::to_string(c.handle) + " " + std::to_string(c.mp) + "/" + std::to_string(c.cp);
    // The state is read before the next line hides the popup. Hidden at once, it sends no team
    // search, which the last check of this test relies on.
    const bool searching = cm()->IsShown(eCtrl::PopupFindOpponent);
    cm()->GetCtrl(eCtrl::PopupFindOpponent)->sceneObject()->SetActive(false);  // no live match here
    EXPECT_EQ(searching, c.search) << at;
    if (c.popup < 0) {
      EXPECT_TRUE(Popups().empty()) << at;
    } else {
      ASSERT_EQ(Popups().size(), 1u) << at;
      // A popup is traced as its handle followed by its text, so only the beginning is compared.
      EXPECT_EQ(Popups()[0].rfind("Confirm handle " + std::to_string(c.popup) + ": ", 0), 0u) << at;
      TapCancel();
    }
    // Only the first search waits for the mission message. The second one, from handle 2, must not
    // send it again, and the total after the loop shows that.
    if (c.search && ++searches == 1) {
      ASSERT_TRUE(RunUntilReceived("MissionTutorialClear", before + 1)) << at;
      EXPECT_EQ(Sent("MissionTutorialClear", "MissionTutorialClearID"), "5016") << at;
    }
    ASSERT_TRUE(RunUntilIdle());
  }
  EXPECT_EQ(searches, 2);
  EXPECT_EQ(server.Received("MissionTutorialClear").size(), before + 1);  // the mission is cleared once
  EXPECT_TRUE(server.Received("LeagueMatchTeamSearch").empty());
}

// The limit of 2000 is inclusive, and a refresh at 2600 reports the achievement again although the
// one at 2000 already did. Only Achievement4 is counted, so other reports do not disturb the
// result.
TEST_F(WorldRankingScreen, AchievementFromTwoThousandPoints) {
  std::vector<int> reported;
  KVTClubHooks::OnAchievement = [&](eKVTGPGSAchievement a) { reported.push_back(static_cast<int>(a)); };
  Ready(50, 50);
  const int a4 = static_cast<int>(eKVTGPGSAchievement::Achievement4);
  struct Case {
    int points;
    bool reported;
  } cases[] = {{1999, false}, {2000, true}, {2600, true}};
  for (const Case& c : cases) {
    SetWorldPoints(c.points);
    reported.clear();
    screen()->OnUpdatePanel();
    EXPECT_EQ(std::count(reported.begin(), reported.end(), a4) == 1, c.reported) << c.points;
  }
}

// An amount of "0" is shown as "-" without a unit, and other amounts get their unit from the
// string table. The three rows cover both amounts paid, GP missing and SP missing.
TEST_F(WorldRankingScreen, RewardTable) {
  Ready(50, 50);
  // The table is replaced before the popup opens, so the row count and texts do not depend on the
  // shipped data.
  dm()->m_listWorldRanking.clear();
  for (auto [title, gp, sp] : {std::tuple{u"1st", u"900", u"5000"}, std::tuple{u"2nd", u"0", u"4000"}, std::tuple{u"3rd", u"700", u"0"}}) {
    sDataWorldRanking row;
    row.szTitle = title;
    row.szKeyRewardGP = gp;
    row.szKeyRewardSP = sp;
    dm()->m_listWorldRanking.push_back(row);
  }
  Open();
  TapObj(screen()->sceneObject()->Find("btnReward"));
  EXPECT_TRUE(cm()->IsShown(eCtrl::PopupLeagueReward));
  auto* popup = cm()->GetCtrl<KVTCtrlPopupLeaugeReward>(eCtrl::PopupLeagueReward);
  KVTCtrlList* list = popup->m_ctrlView.Get();
  ASSERT_EQ(list->GetVisibleChildCount(), 3);
  struct Row {
    const char* name;
    std::u16string rank, reward1, reward2;
  } rows[] = {{"0", u"1st", u"900 GP", u"5000 SP"}, {"1", u"2nd", u"-", u"4000 SP"}, {"2", u"3rd", u"700 GP", u"-"}};
  // Reward rows are named by their index in the table, starting at "0".
  for (const Row& r : rows) {
    auto* item = list->GetListItem(r.name)->GetComponent<KVTCtrlItemLeagueReward>();
    EXPECT_EQ(item->m_lblRank->text, r.rank) << r.name;
    EXPECT_EQ(item->m_lblReward1->text, r.reward1) << r.name;
    EXPECT_EQ(item->m_lblReward2->text, r.reward2) << r.name;
  }
  popup->OnClickExit();
  EXPECT_FALSE(cm()->IsShown(eCtrl::PopupLeagueReward));
}

TEST_F(WorldRankingScreen, RoadFromTheHubThroughAJoinToAMatch) {
  Ready(50, 50, 10);
  SetWorldPoints(1450);
  // The answers are set before the panel is shown, because showing it sends these requests at
  // once. Column 3 is the join state and column 4 the matches played today, so this club has not
  // joined.
  Answer(eKVTMessage::LeagueInfo,
         {{"LeagueInfo", Row(5, {{0, "2026"}, {1, "3"}, {3, "0"}, {4, "0"}})},
          {"LeagueDailyList", nlohmann::json::array({Row(2, {{0, "1"}, {1, "1100"}})})}});
  Answer(eKVTMessage::LeagueHistory,
         {{"MatchHistoryList",
           nlohmann::json::array({Row(5, {{0, "77"}, {1, "Rovers"}, {2, "2"}, {3, "1"}, {4, "2026-12-27 20:15:00"}})})}});
  Answer(eKVTMessage::LeagueRankerList,
         {{"LeagueRankerList", nlohmann::json::array({Row(13, {{0, "21"}, {1, "Alpha"}, {5, "1100"}, {6, "1"}}),
                                                      Row(13, {{0, "22"}, {1, "Beta"}, {5, "1400"}, {6, "2"}})})}});
  pm()->SetCurPanel(eKVTPanel::Match);
  tw.RunFrames(3);
  engine::SceneObject* btn = pm()->GetPanel(eKVTPanel::Match)->sceneObject()->Find("Menu/btnWorld");
  TapObj(btn);
  TapObj(btn);
  ASSERT_EQ(pm()->GetCurPanel(), eKVTPanel::MatchWorldRaking);
  ASSERT_TRUE(RunUntilReceived("LeagueInfo", 1));
  ASSERT_TRUE(RunUntilReceived("LeagueHistory", 1));
  ASSERT_TRUE(RunUntilReceived("LeagueRankerList", 1));
  EXPECT_EQ(Sent("LeagueRankerList", "RankerType"), "0");
  ASSERT_TRUE(RunUntilIdle());
  tw.RunFrames(2);
  // Beta was received second but has 1400 points against Alpha's 1100, so its row comes first.
  EXPECT_EQ(RowNames(), (std::vector<std::string>{"22", "21"}));
  EXPECT_FALSE(screen()->m_btnStart->sceneObject()->IsActive());
  EXPECT_TRUE(screen()->m_btnJoin->sceneObject()->IsActive());
  auto* match = screen()->m_ctrlHistory->m_ctrlView->GetListItem("0")->GetComponent<KVTCtrlItemLeagueHistory>();
  EXPECT_EQ(match->m_lblTargetName->text, u"Rovers");
  EXPECT_EQ(match->m_lblStartTime->text, u"12.27 20:15");
  // The only daily record is for day 1, so the running day is the second.
  EXPECT_EQ(screen()->m_ctrlLeague->m_lblDay->text, u"Day 2");
  // The player ranking of the world ranking, goals first.
  TapObj(screen()->sceneObject()->Find("btnPlayerRank"));
  ASSERT_TRUE(RunUntilReceived("LeaguePlayerRecordList", 1));
  EXPECT_EQ(Sent("LeaguePlayerRecordList", "RecordType"), "0");
  EXPECT_TRUE(server.Received("TQLeaguePlayerRecordList").empty());
  ASSERT_TRUE(RunUntilIdle());
  tw.RunFrames(2);
  cm()->GetCtrl<KVTCtrlPopupPlayerRank>(eCtrl::PopupPlayerRank)->OnClickExit();

  // The join: "register2" as a toast, then the information again, now joined.
  Answer(eKVTMessage::LeagueInfo,
         {{"LeagueInfo", Row(5, {{0, "2026"}, {1, "3"}, {3, "1"}, {4, "2"}})}, {"LeagueDailyList", nlohmann::json::array()}});
  trace.clear();
  // Joining makes the screen ask for the information again, so the joined answer has to be in
  // place before this tap. Otherwise the second reply would still say "not joined" and Start would
  // stay hidden.
  TapObj(screen()->sceneObject()->Find("btnJoin"));
  ASSERT_TRUE(RunUntilReceived("LeagueJoin", 1));
  ASSERT_TRUE(RunUntilReceived("LeagueInfo", 2));
  ASSERT_TRUE(RunUntilIdle());
  tw.RunFrames(2);
  EXPECT_EQ(Toasts(), std::vector<std::string>{"Entered"});
  EXPECT_TRUE(screen()->m_btnStart->sceneObject()->IsActive());
  EXPECT_TRUE(screen()->m_btnStart->isEnabled());
  // Two matches played today leave 15 - 2 = 13.
  EXPECT_EQ(screen()->m_lblLeageCount->text, u"[FFA800]13[-]");

  // A match: confirmation, search, the opponent, the live match of the world ranking.
  trace.clear();
  TapObj(screen()->sceneObject()->Find("btnStart"));
  EXPECT_EQ(Popups(), std::vector<std::string>{Popup(0, Format(PopupMsg(u"startMatch"), 10, 10))});
  TapOK();
  // The 50 MP and 50 CP given at the start pass both checks, and here the search popup is left
  // open, so the team search really reaches the server.
  ASSERT_TRUE(RunUntilReceived("LeagueMatchTeamSearch", 1));
  ASSERT_TRUE(RunUntilReceived("MissionTutorialClear", 1));
  EXPECT_EQ(Sent("MissionTutorialClear", "MissionTutorialClearID"), "5016");
  ASSERT_TRUE(RunUntilReceived("MatchStart", 1));
  EXPECT_EQ(Sent("MatchStart", "MatchType"), "1");
  // This test sets no answer for the team search, so the club ID and the opponent's name come from
  // the answers the server already has.
  EXPECT_EQ(Sent("MatchStart", "MatchClubID"), "5301");
  const KVTLiveTeam::OpponentTeam& o = KVTLiveTeam::Opponent();
  EXPECT_FALSE(o.isAI);
  EXPECT_EQ(o.eMatchType, eKVTMatchType::WorldRanking);
  EXPECT_EQ(o.cClubInfo.GetText(eKVTMSGClubInfo::Name), u"Opponent FC");
  EXPECT_FALSE(cm()->IsShown(eCtrl::PopupFindOpponent));
  ASSERT_TRUE(RunUntilIdle());
  // The live manager is a single shared object, so the match started here is ended before the next
  // test runs.
  KVTLiveManager::inst()->EndLiveMode();
}

}  // namespace
}  // namespace kvt::test
