// The product-named league: the table rows, the day, master and world tabs, the start with its
// costs, the season result and reward popups, and the road from the hub to a live match.
#include <gtest/gtest.h>

#include "data/KVTGlobal.h"
#include "modes/KVTPanelMatchTQLeague.h"
#include "modes/KVTRankingRows.h"
#include "modes/KVTRewardTiers.h"
#include "modes/ModesFixture.h"
#include "shell/KVTButtonMessage.h"
#include "shell/KVTCtrlTabButton.h"
#include "support/CatalogueRecordRows.h"

namespace kvt::test {
namespace {

using engine::text::Format;
using kvt::modes::eTierBound;
using kvt::modes::RewardTier;

// Runs the league screen, its table rows and its two popups against scripted replies, and checks
// both what is shown and what is sent. Row and popup tests pass data straight to SetData or
// SetPopup. Screen tests queue replies with Answer, open the panel, then wait for the request and
// for idle traffic. The info reply decides which table is asked for next, so Open queues both
// together. The reward tier lookup is tested on its own, without the fixture.
class TQLeague : public ModesFixture {
 protected:
  // The selection is static and outlives the panel, so a value left by one test would otherwise be
  // seen by the next.
  ~TQLeague() override { KVTPanelMatchTQLeague::m_iSelectedItem = 0; }
  KVTPanelMatchTQLeague* screen() { return pm()->GetPanel<KVTPanelMatchTQLeague>(eKVTPanel::MatchTalvoLeague); }
  std::u16string T(const char16_t* c, const char16_t* k) { return dm()->GetString(c, k); }
  std::u16string T(const char16_t* c, int n) { return dm()->GetString(c, n); }

  // League, group and day sit in columns 3 to 5 as text. Year 2026 and season 3 are fixed because
  // Season() builds its expected title from the same two numbers.
  static nlohmann::json Info(int league, int group, int daily) {
    return {{"TQLeagueInfo", Row(6, {{0, "2026"}, {1, "3"}, {3, std::to_string(league)}, {4, std::to_string(group)},
                                     {5, std::to_string(daily)}})}};
  }
  // A table club: rank, id, record and match state.
  static nlohmann::json Club(int rank, int id, int win, int draw, int lose, int state) {
    // Columns 7, 8 and 9 hold wins, draws and losses, and 12 the match state. State 1 gives the
    // row its challenge button, so a club meant to be tapped needs it.
    return Row(13, {{1, std::to_string(rank)}, {2, std::to_string(id)}, {3, "Club " + std::to_string(id)}, {5, "7"},
                    {7, std::to_string(win)}, {8, std::to_string(draw)}, {9, std::to_string(lose)}, {10, "9"}, {11, "4"},
                    {12, std::to_string(state)}});
  }
  static nlohmann::json Table(std::initializer_list<nlohmann::json> clubs) {
    return {{"TQLeagueClubList", nlohmann::json(clubs)}};
  }
  // The screen shown anew; its info and first table come back.
  void Open(const nlohmann::json& info, const nlohmann::json& table) {
    // Both replies are in place before the panel changes, since opening it sends the info request
    // and the table request follows from the answer. A failed ASSERT in here ends Open alone; the
    // calling test runs on.
    Answer(eKVTMessage::TQLeagueInfo, info);
    Answer(eKVTMessage::TQLeagueClubList, table);
    pm()->SetCurPanel(eKVTPanel::MatchTalvoLeague);
    tw.RunFrames(3);
    // Requests are counted over the whole test, so a second Open finds this already met; there the
    // idle wait is what lets the new replies arrive.
    ASSERT_TRUE(RunUntilReceived("TQLeagueInfo", 1));
    ASSERT_TRUE(RunUntilIdle());
    tw.RunFrames(2);
  }
  KVTCtrlItemTQLeagueClub* RowOf(int clubID) {
    engine::SceneObject* row = screen()->m_ctrlView->GetListItem(std::to_string(clubID));
    return row ? row->GetComponent<KVTCtrlItemTQLeagueClub>() : nullptr;
  }
  static CTQLeagueClub Record(int rank, int state = 0) {
    CTQLeagueClub c;
    c.SetInt(eKVTMSGTalvoLeagueClub::Rank, rank);
    c.SetInt(eKVTMSGTalvoLeagueClub::ClubID, 500 + rank);
    c.SetInt(eKVTMSGTalvoLeagueClub::MatchState, state);
    return c;
  }
  // Which of the three arrows (0 up, 1 stay, 2 down) and trophies (place) a row shows.
  static std::string Marks(const KVTCtrlItemTQLeagueClub* row) {
    // Everything visible is joined into one string, arrows first, so comparing for equality also
    // proves that nothing else shows: an arrow left on beside the first trophy would read
    // "staytrophy1".
    std::string s;
    const char* arrows[] = {"up", "stay", "down"};
    for (size_t i = 0; i < 3; ++i)
      if (row->m_trmArraw[i]->IsShown()) s += arrows[i];
    for (size_t i = 0; i < 3; ++i)
      if (row->m_trmTropy[i]->IsShown()) s += "trophy" + std::to_string(i + 1);
    return s;
  }
  std::u16string Season(const std::u16string& league) {
    return Format(u"{0} {1} {2} {3}  {4}", 2026, T(u"label", u"year"), 3, T(u"label", u"season"), league);
  }
};

// League and group decide the marks as well as the rank. Ranks 1 and 9 rise in league 1, the first
// three get trophies in league 7, and in league 6 rank 3 stays although it rises in league 3,
// group 2. One row serves all cases, so a mark not switched off would show in the next.
TEST_F(TQLeague, RowArrowsAndTrophiesByLeagueAndRank) {
  Ready(50, 50);
  auto* row = KVTCtrlItemTQLeagueClub::Build(cm()->sceneObject(), "row", cm()->sceneObject());
  struct Case {
    int league, group, rank;
    std::string marks;
    const char16_t* rankText;
  } cases[] = {
      {1, 1, 1, "up", u"1"},       {1, 1, 9, "up", u"9"},        {1, 1, 10, "stay", u"-"},
      {7, 1, 1, "trophy1", u"1"},  {7, 1, 2, "trophy2", u"2"},   {7, 1, 3, "trophy3", u"3"},
      {7, 1, 4, "stay", u"4"},     {7, 1, 6, "stay", u"6"},      {7, 1, 7, "down", u"7"},   {7, 1, 10, "down", u"-"},
      {6, 2, 1, "stay", u"1"},     {6, 2, 3, "stay", u"3"},      {6, 2, 7, "down", u"7"},
      {3, 2, 3, "up", u"3"},       {3, 2, 4, "stay", u"4"},      {3, 2, 7, "down", u"7"},   {3, 0, 1, "stay", u"1"},
  };
  for (const Case& c : cases) {
    row->SetData(c.league, c.group, Record(c.rank));
    EXPECT_EQ(Marks(row), c.marks) << c.league << "/" << c.group << "/" << c.rank;
    EXPECT_EQ(row->m_lblRank->text, c.rankText);
  }
}

TEST_F(TQLeague, RowPointsMatchStateAndOwnClub) {
  Ready(50, 50);
  auto* row = KVTCtrlItemTQLeagueClub::Build(cm()->sceneObject(), "row", cm()->sceneObject());
  CTQLeagueClub c = Record(5);
  using C = eKVTMSGTalvoLeagueClub;
  c.SetInt(C::Win, 2);
  c.SetInt(C::Draw, 1);
  c.SetInt(C::Lose, 3);
  c.SetInt(C::ClubLevel, 14);
  row->SetData(3, 1, c);
  // Two wins, one draw and three losses fit 3, 2 and 1 points each: 6 + 2 + 3 = 11. A 3-1-0 count
  // would give 7.
  EXPECT_EQ(row->m_lblScore->text, u"11");
  EXPECT_EQ(row->m_lblLevel->text, u"[030303]Lv.[-]14");
  EXPECT_EQ(row->m_lblWin->text, u"2");
  EXPECT_EQ(row->m_btnMatch->parameter, 505);
  EXPECT_EQ(row->m_sprCheckMark->alpha(), 0.0f);
  c.SetInt(C::ClubID, club()->GetMyClubID());
  row->SetData(3, 1, c);
  EXPECT_EQ(row->m_sprCheckMark->alpha(), 1.0f);
  // The order counts: state 9 is tried right after 4 on the same row, and its expected text is the
  // loss text still standing there. Moved elsewhere, it would need another expected text.
  struct Case {
    int state;
    std::u16string text;
    bool button, won;
  } cases[] = {{0, u"", false, false},
               {1, T(u"label", u"challenge"), true, false},
               {2, u"[f13d3d]" + T(u"label", u"Win") + u"[-]", false, true},
               {3, u"[b7b7b7]" + T(u"label", u"Draw") + u"[-]", false, false},
               {4, u"[00c0ff]" + T(u"label", u"Lose") + u"[-]", false, false},
               {9, u"[00c0ff]" + T(u"label", u"Lose") + u"[-]", false, false}};  // unknown: text kept
  for (const Case& k : cases) {
    c.SetInt(C::MatchState, k.state);
    row->SetData(3, 1, c);
    EXPECT_EQ(row->m_lblMatchState->text, k.text) << k.state;
    EXPECT_EQ(row->m_btnMatch->sceneObject()->IsShown(), k.button) << k.state;
    EXPECT_EQ(row->m_sprWin->IsShown(), k.won) << k.state;
  }
}

TEST_F(TQLeague, SeasonInfoDayTabsAndNoSeason) {
  Ready(50, 50);
  Open(Info(3, 2, 4), Table({Club(1, 701, 3, 0, 0, 1)}));
  EXPECT_EQ(Sent("TQLeagueClubList", "League"), "3");
  EXPECT_EQ(Sent("TQLeagueClubList", "Group"), "2");
  EXPECT_EQ(Sent("TQLeagueClubList", "Daily"), "4");
  EXPECT_EQ(screen()->m_lblTitle->text,
            Season(u"[FFA800]" + T(u"leaguename", 3) + u"[-] " + Format(T(u"tqleague", u"group"), 2)));
  ASSERT_EQ(screen()->m_toggleTab.size(), 7u);
  for (size_t i = 0; i < 7; ++i) {
    // Tab i stands for day i + 1, so on day 4 tabs 0 to 3 are enabled and 4 to 6 are not.
    EXPECT_EQ(screen()->m_toggleTab[i]->enable, i < 4) << i;
    engine::SceneObject* day = screen()->m_toggleTab[i]->sceneObject()->FindChild("lblDay");
    EXPECT_EQ(day->GetComponent<engine::ui::TextLabel>()->text, Format(T(u"label", u"days"), static_cast<int>(i) + 1));
  }
  ASSERT_NE(RowOf(701), nullptr);
  // A past day asks for that day; a day to come asks nothing.
  screen()->OnClickTQLeagueDaily(2);
  ASSERT_TRUE(RunUntilReceived("TQLeagueClubList", 2));
  EXPECT_EQ(Sent("TQLeagueClubList", "Daily"), "2");
  ASSERT_TRUE(RunUntilIdle());
  // The handler is called directly, past the disabled tab, so it has to refuse day 5 by itself.
  // The frames and the idle wait give a wrong request time to show in the count.
  screen()->OnClickTQLeagueDaily(5);
  tw.RunFrames(3);
  ASSERT_TRUE(RunUntilIdle());
  EXPECT_EQ(server.Count("TQLeagueClubList"), 2u);

  // No league this season: "comingsoon", every day tab off, no table asked for.
  pm()->SetCurPanel(eKVTPanel::Home);
  tw.RunFrames(2);
  ASSERT_TRUE(RunUntilIdle());
  // Home was shown in between so that this is a new opening and the info is asked for again. The
  // reply names day 3, yet with league 0 no tab may be enabled.
  Open(Info(0, 0, 3), Table({}));
  EXPECT_EQ(screen()->m_lblTitle->text, T(u"tqleague", u"comingsoon"));
  for (const auto& tab : screen()->m_toggleTab) EXPECT_FALSE(tab->enable);
  EXPECT_EQ(server.Count("TQLeagueClubList"), 2u);
}

TEST_F(TQLeague, WorldTabWalksTheGroupsAndMasterTab) {
  Ready(50, 50);
  Open(Info(3, 2, 1), Table({Club(1, 701, 3, 0, 0, 1)}));
  Answer(eKVTMessage::TQLeagueOtherLeagueInfo, Table({Club(1, 801, 5, 0, 0, 0)}), 2);
  std::vector<std::string> groups;
  std::vector<std::u16string> titles;
  // Three taps are needed to see the wrap: groups 1 and 2 are walked, and the third tap comes back
  // to 1.
  for (int tap = 1; tap <= 3; ++tap) {
    screen()->OnClickWorldLeague();
    ASSERT_TRUE(RunUntilReceived("TQLeagueOtherLeagueInfo", static_cast<size_t>(tap)));
    EXPECT_EQ(Sent("TQLeagueOtherLeagueInfo", "League"), "6");
    groups.push_back(Sent("TQLeagueOtherLeagueInfo", "Group"));
    ASSERT_TRUE(RunUntilIdle());
    tw.RunFrames(2);
    titles.push_back(screen()->m_lblTitle->text);
  }
  EXPECT_EQ(groups, (std::vector<std::string>{"1", "2", "1"}));
  const std::u16string world = u"[FF0000]" + T(u"leaguename", 6) + u"[-] ";
  EXPECT_EQ(titles, (std::vector<std::u16string>{Season(world + Format(T(u"tqleague", u"group"), 1)),
                                                 Season(world + Format(T(u"tqleague", u"group"), 2)),
                                                 Season(world + Format(T(u"tqleague", u"group"), 1))}));
  // World rows are marked by league 6: rank 1 stays.
  EXPECT_EQ(Marks(RowOf(801)), "stay");
  // The master tab: league 7 group 1, trophies for the first three.
  screen()->OnClickMasterLeague();
  ASSERT_TRUE(RunUntilReceived("TQLeagueOtherLeagueInfo", 4));
  EXPECT_EQ(Sent("TQLeagueOtherLeagueInfo", "League"), "7");
  EXPECT_EQ(Sent("TQLeagueOtherLeagueInfo", "Group"), "1");
  ASSERT_TRUE(RunUntilIdle());
  tw.RunFrames(2);
  EXPECT_EQ(screen()->m_lblTitle->text, Season(u"[FF0000]" + T(u"leaguename", 7) + u"[-]"));
  // The same club at rank 1 only stayed in the world table, so the trophy shows that rows are
  // marked by the league on view, not by the player's league 3.
  EXPECT_EQ(Marks(RowOf(801)), "trophy1");
  // After the master tab the world walk starts again at group 1.
  screen()->OnClickWorldLeague();
  ASSERT_TRUE(RunUntilReceived("TQLeagueOtherLeagueInfo", 5));
  // The last world tap asked for group 1, so a walk that merely went on would ask for 2 here.
  EXPECT_EQ(Sent("TQLeagueOtherLeagueInfo", "Group"), "1");
}

TEST_F(TQLeague, AnEmptyTableToasts) {
  Ready(50, 50);
  // The info names a real league, so the table is asked for and comes back without clubs; that,
  // not a missing season, brings the toast.
  Open(Info(3, 2, 1), Table({}));
  EXPECT_EQ(Toasts(), std::vector<std::string>{Utf8(ClientMsg(u"noResult"))});
}

TEST_F(TQLeague, StartCostsAndShortPoints) {
  // A match costs 10 of each kind. The first case has exactly that and passes; the other two are
  // one point short on one side. The CP case stays last, because its question with handle 2 is the
  // one answered after the loop.
  struct Case {
    int mp, cp;
    std::vector<std::string> popups;  // after the confirmation's OK
    bool sent;
  } cases[] = {
      {10, 10, {}, true},
      {9, 50, {Popup(103, PopupMsg(u"notEnoughMP"))}, false},
      {50, 9, {Popup(2, PopupMsg(u"notEnoughCP"))}, false},
  };
  Ready(50, 50);
  Open(Info(3, 2, 1), Table({Club(1, 701, 3, 0, 0, 1)}));
  Answer(eKVTMessage::TQLeagueMatchTeamInfo, nlohmann::json{}, 0, 1);  // refused: no match starts here
  size_t sent = 0;
  for (const Case& c : cases) {
    SetPoints(c.mp, c.cp);
    trace.clear();
    screen()->OnClickTQLeagueMatch(701);
    EXPECT_EQ(Popups(), std::vector<std::string>{Popup(0, Format(PopupMsg(u"startMatch"), 10, 10))});
    trace.clear();
    screen()->OnPopupOK(0);
    EXPECT_EQ(Popups(), c.popups) << c.mp << "/" << c.cp;
    if (c.sent) ++sent;
    ASSERT_TRUE(RunUntilIdle());
    tw.RunFrames(2);
    EXPECT_EQ(server.Count("TQLeagueMatchTeamInfo"), sent);
    tw.RunFrames(2);
  }
  // The shortage question's OK plays on without checks, once.
  screen()->OnPopupOK(2);
  // CP is still 9 here, so the request can go out only because this answer skips the cost check.
  // Club 701 is still remembered from the last click.
  ASSERT_TRUE(RunUntilReceived("TQLeagueMatchTeamInfo", sent + 1));
  EXPECT_EQ(Sent("TQLeagueMatchTeamInfo", "MatchClubID"), "701");
  ASSERT_TRUE(RunUntilIdle());
  screen()->OnPopupOK(2);  // the choice was used up
  tw.RunFrames(3);
  ASSERT_TRUE(RunUntilIdle());
  EXPECT_EQ(server.Count("TQLeagueMatchTeamInfo"), sent + 1);
}

TEST_F(TQLeague, RoadFromTheHubToTheLiveMatch) {
  Ready(50, 50);
  Answer(eKVTMessage::TQLeagueInfo, Info(4, 1, 2));
  Answer(eKVTMessage::TQLeagueClubList, Table({Club(1, 701, 2, 0, 0, 2), Club(2, 702, 1, 1, 0, 1), Club(3, 703, 0, 0, 2, 1)}));
  Answer(eKVTMessage::TQLeagueMatchTeamInfo,
         {{"ClubInfo", rows::Club(702, "Club 702")}, {"PlayerList", rows::Rows({rows::Player(9001)})},
          {"MatchAddStatsList", nlohmann::json::array()}});
  pm()->SetCurPanel(eKVTPanel::Match);
  tw.RunFrames(3);
  engine::SceneObject* btn = pm()->GetPanel(eKVTPanel::Match)->sceneObject()->Find("Menu/btnTalvo");
  TapObj(btn);
  TapObj(btn);
  ASSERT_EQ(pm()->GetCurPanel(), eKVTPanel::MatchTalvoLeague);
  ASSERT_TRUE(RunUntilReceived("TQLeagueClubList", 1));
  EXPECT_EQ(Sent("TQLeagueClubList", "Daily"), "2");
  ASSERT_TRUE(RunUntilIdle());
  tw.RunFrames(2);
  EXPECT_EQ(RowOf(701)->m_lblScore->text, u"6");
  EXPECT_FALSE(RowOf(701)->m_btnMatch->sceneObject()->IsShown());
  trace.clear();
  TapObj(RowOf(702)->m_btnMatch->sceneObject());
  EXPECT_EQ(Popups(), std::vector<std::string>{Popup(0, Format(PopupMsg(u"startMatch"), 10, 10))});
  TapOK();
  ASSERT_TRUE(RunUntilReceived("TQLeagueMatchTeamInfo", 1));
  EXPECT_EQ(Sent("TQLeagueMatchTeamInfo", "MatchClubID"), "702");
  // MatchStart follows the team reply without another tap. The opponent read from the live team
  // below carries the club name that came in that reply.
  ASSERT_TRUE(RunUntilReceived("MatchStart", 1));
  EXPECT_EQ(Sent("MatchStart", "MatchType"), "4");
  EXPECT_EQ(Sent("MatchStart", "MatchClubID"), "702");
  EXPECT_FALSE(KVTLiveTeam::Opponent().isAI);
  EXPECT_EQ(KVTLiveTeam::Opponent().cClubInfo.GetText(eKVTMSGClubInfo::Name), u"Club 702");
  // The static selection has to be 0 once the match is under way, before the fixture's own reset.
  EXPECT_EQ(KVTPanelMatchTQLeague::m_iSelectedItem, 0);
}

// ---------------------------------------------------------------------------------------------
// Reward tiers of every table

TEST(RewardTiers, LeagueTableLowerBoundsUpToNinth) {
  // Bounds run from high to low, and the tier is the index of the first bound the rank reaches.
  // Rank 6 misses 7 but reaches 4, so it gets tier 1; rank 10 lies past the limit of 9 and gets
  // none, and 0 reaches no bound.
  const auto& b = KVTGlobal::m_tqleaguerankReward;  // 7, 4, 3, 2, 1
  struct Case {
    int rank;
    std::optional<size_t> tier;
  } cases[] = {{1, 4}, {2, 3}, {3, 2}, {4, 1}, {6, 1}, {7, 0}, {9, 0}, {10, std::nullopt}, {0, std::nullopt}, {-1, std::nullopt}};
  for (const Case& c : cases) EXPECT_EQ(RewardTier(c.rank, b, eTierBound::Lower, 9), c.tier) << c.rank;
}

TEST(RewardTiers, WorldRankingTableLowerBounds) {
  // No upper limit is passed, so the first bound takes in 5000 as well as 101. Rank 70 misses 101
  // and 71 and reaches 51, index 2.
  const auto& b = KVTGlobal::m_worldrankingReward;  // 101, 71, 51, 41, 31, 21, 11, 6, 5, 4, 3, 2, 1
  struct Case {
    int rank;
    std::optional<size_t> tier;
  } cases[] = {{1, 12}, {2, 11}, {5, 8},  {6, 7},  {10, 7},  {11, 6},           {30, 5},
               {31, 4}, {70, 2}, {71, 1}, {100, 1}, {101, 0}, {5000, 0}, {0, std::nullopt}};
  for (const Case& c : cases) EXPECT_EQ(RewardTier(c.rank, b, eTierBound::Lower), c.tier) << c.rank;
}

// ---------------------------------------------------------------------------------------------
// Popups

TEST_F(TQLeague, SeasonResultRewardsAndMoves) {
  Ready(50, 50);
  auto* popup = cm()->GetCtrl<KVTCtrlPopupTQLeagueResult>(eCtrl::PopupTQLeagueResult);
  ASSERT_NE(popup, nullptr);
  // Reward_TalvoLeague, league 5: tiers 0-4 pay GP 100, 80, 60, 40, 20 and SP 25000, 20000, 15000, 10000, 5000.
  const std::u16string gp = u" " + T(u"item", u"GP"), sp = u" " + T(u"item", u"SP");
  // Rewards follow the bounds 7, 4, 3, 2, 1: rank 6 reaches 4, tier 1, and pays 80 GP with 20000
  // SP. The result text names the league the club plays in next: from league 5 that is 6 after
  // rising, 4 after falling and 5 when it stays.
  struct Case {
    int league, group, rank;
    std::u16string content1, content2, result;
  } cases[] = {
      {5, 1, 3, u"60" + gp, u"15000" + sp, T(u"label", u"congratulation") + u"\n" + Format(T(u"tqleague", u"result2"), T(u"leaguename", 6))},
      {5, 1, 1, u"20" + gp, u"5000" + sp, T(u"label", u"congratulation") + u"\n" + Format(T(u"tqleague", u"result2"), T(u"leaguename", 6))},
      {5, 1, 6, u"80" + gp, u"20000" + sp, Format(T(u"tqleague", u"result1"), T(u"leaguename", 5))},
      {5, 1, 9, u"100" + gp, u"25000" + sp, Format(T(u"tqleague", u"result0"), T(u"leaguename", 4))},
      {5, 1, 8, u"100" + gp, u"25000" + sp, Format(T(u"tqleague", u"result0"), T(u"leaguename", 4))},
      {5, 1, 10, u"-", u"-", Format(T(u"tqleague", u"result0"), T(u"leaguename", 4))},
      {5, 1, 0, u"-", u"-", T(u"label", u"congratulation") + u"\n" + Format(T(u"tqleague", u"result2"), T(u"leaguename", 6))},
      // leagues past the reward table (world and master) read no row
      {7, 1, 2, u"-", u"-", Format(T(u"tqleague", u"result1"), T(u"leaguename", 7))},
      {6, 4, 8, u"-", u"-", Format(T(u"tqleague", u"result0"), T(u"leaguename", 5))},
  };
  // The popup is filled again without being closed, so the dashes of rank 10 also show that the
  // sums of the case before are gone.
  for (const Case& c : cases) {
    CNewTQSeason s;
    using S = eKVTMSGNewTQSeason;
    s.SetInt(S::SeasonYear, 2026);
    s.SetInt(S::SeasonRound, 3);
    s.SetInt(S::SeasonTQLeague, c.league);
    s.SetInt(S::SeasonTQGroup, c.group);
    s.SetInt(S::SeasonTQRank, c.rank);
    popup->SetPopup(s, 0);
    EXPECT_TRUE(cm()->IsShown(eCtrl::PopupTQLeagueResult));
    EXPECT_EQ(popup->m_lblContent1->text, c.content1) << c.league << "/" << c.rank;
    EXPECT_EQ(popup->m_lblContent2->text, c.content2) << c.league << "/" << c.rank;
    EXPECT_EQ(popup->m_lblResult->text, c.result) << c.league << "/" << c.rank;
    EXPECT_EQ(popup->m_lblState->text, Format(T(u"tour", u"finishrank"), c.rank));
    EXPECT_EQ(popup->m_lblSeason->text,
              Season(u"[FFA800]" + T(u"leaguename", c.league) + u"[-] " + Format(T(u"tqleague", u"group"), c.group)));
  }
  popup->OnClickExit();
  EXPECT_FALSE(cm()->IsShown(eCtrl::PopupTQLeagueResult));
}

TEST_F(TQLeague, RewardPopupSelectsTheOwnLeague) {
  Ready(50, 50);
  auto* popup = cm()->GetCtrl<KVTCtrlPopupTQLeaugeReward>(eCtrl::PopupTQLeagueReward);
  ASSERT_NE(popup, nullptr);
  // The popup takes the league counted from 1 while its selection counts from 0, so league 2
  // selects title 1.
  popup->SetPopup(2);
  tw.RunFrames(3);
  EXPECT_TRUE(cm()->IsShown(eCtrl::PopupTQLeagueReward));
  EXPECT_EQ(popup->curSelected, 1);
  for (int i = 0; i < 5; ++i) {
    engine::SceneObject* title = popup->m_ctrlViewTitle->GetListItem(i);
    ASSERT_NE(title, nullptr) << i;
    auto* row = title->GetComponent<KVTCtrlItemLeagueList>();
    EXPECT_EQ(row->m_sprCheck->alpha(), i == 1 ? 1.0f : 0.0f) << i;
  }
  // League 2, first place first: GP 80, 160, 240, 320, 400 from tier 4 down, "0" nowhere.
  const char16_t* gps[] = {u"80", u"160", u"240", u"320", u"400"};
  // Rows run opposite to the tiers: row 0 is tier 4 with bound 1, and row 4 is tier 0 with bound
  // 7.
  const int bounds[] = {1, 2, 3, 4, 7};
  for (int k = 0; k < 5; ++k) {
    engine::SceneObject* obj = popup->m_ctrlViewReward->GetListItem(k);
    ASSERT_NE(obj, nullptr) << k;
    auto* row = obj->GetComponent<KVTCtrlItemLeagueReward>();
    EXPECT_EQ(row->m_lblRank->text, T(u"tqleague", bounds[k]));
    EXPECT_EQ(row->m_lblReward1->text, std::u16string(gps[k]) + u" " + T(u"item", u"GP"));
  }
  // A title tap shows that league's tiers.
  TapObj(popup->m_ctrlViewTitle->GetListItem(0));
  EXPECT_EQ(popup->curSelected, 0);
  // Row 0 read 80 GP for league 2, so 100 shows that the tap refilled the rewards and did not just
  // move the selection.
  EXPECT_EQ(popup->m_ctrlViewReward->GetListItem(0)->GetComponent<KVTCtrlItemLeagueReward>()->m_lblReward1->text,
            u"100 " + T(u"item", u"GP"));
  popup->OnClickExit();
  EXPECT_FALSE(cm()->IsShown(eCtrl::PopupTQLeagueReward));
}

}  // namespace
}  // namespace kvt::test
