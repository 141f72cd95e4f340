// The shared ranking rows, the season history of the club screen, the player ranking popup,
// the league promotion rule and the league's home summary.
#include <gtest/gtest.h>

#include "club/KVTPanelClub.h"
#include "data/KVTGlobal.h"
#include "engine/World.h"
#include "modes/KVTCtrlDisplayTQLeagueInfo.h"
#include "modes/KVTCtrlHistory.h"
#include "modes/KVTCtrlPopupPlayerRank.h"
#include "modes/KVTRankingRows.h"
#include "modes/ModesFixture.h"
#include "shell/KVTCheckbox.h"
#include "shell/KVTCheckboxOption.h"
#include "shell/KVTButtonMessage.h"
#include "shell/KVTListBuilder.h"

namespace kvt::test {
namespace {

using engine::text::Format;

constexpr int kMyClub = 1234;

// The row tests share this fixture. It adds short lookups for localized strings, so expected texts
// come from the same string table the rows read, and one parent object for the rows under test.
class RankingRows : public ModesFixture {
 protected:
  std::u16string T(const char16_t* c, const char16_t* k) { return dm()->GetString(c, k); }
  std::u16string T(const char16_t* c, int n) { return dm()->GetString(c, n); }
  // Made on first use below the control manager's object and then kept, so a list, a row and a
  // popup built in the same test all hang from one parent.
  engine::SceneObject* Holder() {
    if (!holder_) holder_ = tw->CreateObject("RowHolder", cm()->sceneObject());
    return holder_;
  }
  static std::string Text(const engine::Ref<engine::ui::TextLabel>& l) { return l ? engine::text::ToUtf8(l->text) : "<none>"; }
  engine::SceneObject* holder_ = nullptr;
};

// Only the club and its previous rank vary between callers. The other values are fixed, and the
// tests compare against them as literals: 1530 points, 21 goals, 8 conceded, level 12.
CLeagueRanker WorldRanker(int clubID, int prevRank) {
  using C = eKVTMSGLeagueRanker;
  CLeagueRanker r;
  r.SetInt(C::ClubID, clubID);
  r.SetText(C::ClubName, u"Rovers");
  r.SetText(C::ClubNation, u"KR");
  r.SetInt(C::ClubLevel, 12);
  r.SetInt(C::WorldRankingPoint, 1530);
  r.SetInt(C::Goals, 21);
  r.SetInt(C::Conceded, 8);
  r.SetInt(C::PrevLeagueRank, prevRank);
  return r;
}

// The rank label and the three trophies are driven by the previous league rank alone. Rank 0 means
// unranked and reads "-", ranks 1 to 3 light the matching trophy, and from 4 on there is a number
// without a trophy.
TEST_F(RankingRows, WorldRankingRowRankAndTrophies) {
  Ready(50, 50);
  struct Case {
    int prevRank;
    const char16_t* rank;
    int trophy;  // 0 none, else the place shown
  } cases[] = {{0, u"-", 0}, {1, u"1", 1}, {2, u"2", 2}, {3, u"3", 3}, {4, u"4", 0}, {57, u"57", 0}};
  // One row takes all the cases in turn, so SetData must also undo what the last call showed.
  // Going from rank 1 to rank 2 has to hide the first trophy, and rank 4 has to hide the third.
  auto* row = KVTCtrlItemRankFriend::Build(Holder(), "row");
  for (const Case& c : cases) {
    row->SetData(WorldRanker(77, c.prevRank));
    EXPECT_EQ(row->m_lblRank->text, c.rank) << c.prevRank;
    // Places count from 1 and the trophy array from 0. For rank 2 this expects index 1 shown and
    // indexes 0 and 2 hidden.
    for (int place = 1; place <= 3; ++place)
      EXPECT_EQ(row->m_trmTropy[static_cast<size_t>(place - 1)]->IsShown(), place == c.trophy) << c.prevRank << " " << place;
  }
  // These labels do not depend on the rank, so one look after the last case is enough.
  EXPECT_EQ(row->m_lblScore->text, u"1530P");
  EXPECT_EQ(row->m_lblGoal->text, u"21");
  EXPECT_EQ(row->m_lblLost->text, u"8");
  // The colour tag closes before the number, so it tints the "Lv." prefix and leaves the 12 in the
  // label's own colour.
  EXPECT_EQ(row->m_lblLevel->text, u"[030303]Lv.[-]12");
  EXPECT_EQ(row->m_lblClubName->text, u"Rovers");
  EXPECT_EQ(row->GetItemName(), u"Rovers");
  // The ranker carries the code KR, but the label shows the name that the data manager's nation
  // table gives for it.
  EXPECT_EQ(row->m_lblNation->text, dm()->GetNationCode(u"KR").szName);
}

TEST_F(RankingRows, OwnClubRowIsRedWithACheckMark) {
  Ready(50, 50);
  const int me = club()->GetMyClubID();
  ASSERT_NE(me, 0);
  auto* row = KVTCtrlItemRankFriend::Build(Holder(), "row");
  CEventRanker event;
  CInfinityRanker infinity;
  struct Case {
    int clubID;
    engine::Color colour;
    // The own club comes first and a stranger second, on the same row. The second pass therefore
    // proves that SetData puts back white and a clear mark, and not merely that it sets red. The
    // mark is switched through its alpha, so its shown state would tell nothing here.
    float mark;
  } cases[] = {{me, {1, 0, 0, 1}, 1.0f}, {me + 1, {1, 1, 1, 1}, 0.0f}};
  for (const Case& c : cases) {
    row->SetData(WorldRanker(c.clubID, 5));
    EXPECT_EQ(row->m_lblRank->color, c.colour);
    EXPECT_EQ(row->m_sprCheckMark->alpha(), c.mark);
    // The three ranker types go through separate SetData overloads, and each must compare the club
    // ID for itself. An overload that skipped the check would still pass for the colour left by
    // the one before it, but it would fail on the change to the second club.
    event.SetInt(eKVTMSGEventRanker::ClubID, c.clubID);
    row->SetData(event);
    EXPECT_EQ(row->m_lblRank->color, c.colour);
    EXPECT_EQ(row->m_sprCheckMark->alpha(), c.mark);
    infinity.SetInt(eKVTMSGInfinityRanker::ClubID, c.clubID);
    row->SetData(infinity);
    EXPECT_EQ(row->m_lblRank->color, c.colour);
    EXPECT_EQ(row->m_sprCheckMark->alpha(), c.mark);
  }
}

TEST_F(RankingRows, EventAndInfinityRowsShowRankAsReceived) {
  Ready(50, 50);
  auto* row = KVTCtrlItemRankFriend::Build(Holder(), "row");
  row->SetData(WorldRanker(77, 0));  // goals and lost labels stay from here
  CEventRanker event;
  // Event ranks arrive as text and are copied unparsed. The leading zeros are there to catch a
  // conversion to a number, which would give "7".
  event.SetText(eKVTMSGEventRanker::Rank, u"007");
  event.SetInt(eKVTMSGEventRanker::EventCount, 45);
  event.SetText(eKVTMSGEventRanker::ClubName, u"Eventers");
  event.SetInt(eKVTMSGEventRanker::ClubLevel, 3);
  row->SetData(event);
  EXPECT_EQ(row->m_lblRank->text, u"007");
  EXPECT_EQ(row->m_lblScore->text, u"45P");
  EXPECT_EQ(row->m_lblLevel->text, u"[030303]Lv.[-]3");
  EXPECT_EQ(row->GetItemName(), u"Eventers");
  // The event overload does not write the goal label, so the 21 from the world ranking row is
  // still there. A caller that reuses one row for several kinds must expect such leftovers.
  EXPECT_EQ(row->m_lblGoal->text, u"21");
  CInfinityRanker infinity;
  infinity.SetText(eKVTMSGInfinityRanker::Rank, u"4");
  infinity.SetInt(eKVTMSGInfinityRanker::Count, 9);
  row->SetData(infinity);
  EXPECT_EQ(row->m_lblRank->text, u"4");
  // The infinity score joins the count and its unit without a space, where the other two kinds
  // append a plain "P".
  EXPECT_EQ(row->m_lblScore->text, u"9" + T(u"label", u"winShot"));
}

TEST_F(RankingRows, RewardRowShowsDashForNoReward) {
  Ready(50, 50);
  auto* row = KVTCtrlItemLeagueReward::Build(Holder(), "reward");
  const std::u16string gp = T(u"item", u"GP"), sp = T(u"item", u"SP");
  struct Case {
    const char16_t *gpIn, *spIn;
    std::u16string gpOut, spOut;
  } cases[] = {{u"0", u"0", u"-", u"-"}, {u"500", u"0", u"500 " + gp, u"-"}, {u"0", u"2500", u"-", u"2500 " + sp},
               {u"", u"10", u" " + gp, u"10 " + sp}};
  // In this overload the text "0" is what turns into a dash. An empty value is not treated as
  // zero: the GP case with "" gives a blank followed by the unit. The two columns are decided
  // independently, so 500 and 0 give an amount beside a dash.
  for (const Case& c : cases) {
    row->SetData(u"1st", c.gpIn, c.spIn);
    EXPECT_EQ(row->m_lblRank->text, u"1st");
    EXPECT_EQ(row->m_lblReward1->text, c.gpOut) << Utf8(c.gpIn);
    EXPECT_EQ(row->m_lblReward2->text, c.spOut) << Utf8(c.spIn);
  }
  // The event row: only an empty GP value is "-".
  const std::u16string card = T(u"item", u"card_normal") + u" " + T(u"item", u"card") + u" 3" + T(u"item", u"EA");
  struct EventCase {
    const char16_t* gpIn;
    std::u16string gpOut;
  } events[] = {{u"", u"-"}, {u"0", u"0 " + gp}, {u"150", u"150 " + gp}};
  // Here the GP rule is the reverse of the one above: "0" is printed as "0 GP" in the localized
  // unit, and the empty text gives the dash. The two overloads cannot share one formatting helper
  // without changing a result.
  for (const EventCase& c : events) {
    row->SetData(u"2nd", u"card_normal", 3, c.gpIn);
    // The first column is built from the card key and the count, so it stays the same while the GP
    // value changes.
    EXPECT_EQ(row->m_lblReward1->text, card);
    EXPECT_EQ(row->m_lblReward2->text, c.gpOut);
  }
  // The infinity rewards are parallel arrays, and one index picks the same place from each. Index
  // 1 must give r1, a1 and b1.
  sDataInfinityReward reward;
  reward.szRankName = {u"r0", u"r1"};
  reward.szKeyReward1 = {u"a0", u"a1"};
  reward.szKeyReward2 = {u"b0", u"b1"};
  row->SetData_Infinity(reward, 1);
  EXPECT_EQ(row->m_lblRank->text, u"r1");
  EXPECT_EQ(row->m_lblReward1->text, u"a1");
  EXPECT_EQ(row->m_lblReward2->text, u"b1");
  row->SetData_Infinity(reward, 7);  // a short row reads nothing past its end
  EXPECT_EQ(row->m_lblRank->text, u"");
}

TEST_F(RankingRows, TitleRowJoinsTheListGroupAndAimsItsButton) {
  Ready(50, 50);
  KVTCtrlList* list = kvt::shell::BuildList(Holder(), "Titles");
  tw.RunFrame();
  auto* row = KVTCtrlItemLeagueList::Build(Holder(), "title", "OnClickTitle");
  engine::SceneObject* popup = tw->CreateObject("Popup", Holder());
  sDataTalvoLeague league;
  league.szKeyLeagueName = u"3";
  struct Case {
    bool mine;
    std::u16string title;
    float check;
  } cases[] = {{true, u"[FFA800]" + T(u"leaguename", u"3") + u"[-]", 1.0f}, {false, T(u"leaguename", u"3"), 0.0f}};
  // Whether the title is the player's own affects just the colour tag around the name and the
  // check sprite's alpha. The selection group, the button target and the parameter must come out
  // the same both ways.
  for (const Case& c : cases) {
    row->SetData(league, popup, list, 2, c.mine);
    auto* option = row->sceneObject()->GetComponent<KVTCheckboxOption>();
    EXPECT_EQ(option->m_iID, 2);
    // The option has to point at the checkbox on the list's grid root. That shared root is what
    // puts the titles of one list into a single selection group.
    EXPECT_EQ(option->m_listRoot.Get(), list->GetGridRoot()->GetComponent<KVTCheckbox>());
    auto* msg = row->sceneObject()->GetComponent<Kavetor::KVTButtonMessage>();
    EXPECT_EQ(msg->target.Get(), popup);
    EXPECT_EQ(msg->parameter, 2);
    // The handler name was given to Build and has to survive SetData, which supplies the receiver
    // and the parameter. The popup then gets OnClickTitle with 2, the same number as the option's
    // ID, and can tell which title was tapped.
    EXPECT_EQ(msg->functionName, "OnClickTitle");
    EXPECT_EQ(row->sceneObject()->FindChild("lblTitle")->GetComponent<engine::ui::TextLabel>()->text, c.title);
    EXPECT_EQ(row->m_sprCheck->alpha(), c.check);
    EXPECT_TRUE(row->sceneObject()->IsShown());
  }
  sDataInfinityReward group;
  group.szKeyGroupName = u"20";
  // The infinity form takes its name from the "group" table instead of "leaguename". Passing false
  // for the own flag keeps the expected title free of colour tags.
  row->SetData_Infinity(group, popup, list, 1, false);
  EXPECT_EQ(row->sceneObject()->FindChild("lblTitle")->GetComponent<engine::ui::TextLabel>()->text, T(u"group", u"20"));
}

TEST(TQLeagueState, EveryLeagueAndRankEdge) {
  // A state of 1 is promotion, 0 is staying and -1 is relegation. The order of the checks matters
  // for group 0: league 1 with group 0 still promotes at rank 5, and league 6 with group 0 still
  // relegates at rank 9. The rule that group 0 moves no one therefore applies after leagues 1, 6
  // and 7 have been dealt with.
  struct Case {
    int league, group, rank, state;
  } cases[] = {
      // master and world leagues: no promotion, relegation from 7th
      {7, 1, 1, 0}, {7, 1, 6, 0}, {7, 1, 7, -1}, {7, 1, 10, -1}, {6, 3, 1, 0}, {6, 3, 6, 0}, {6, 3, 7, -1}, {6, 0, 9, -1},
      // league 1: everyone up but the last
      {1, 1, 1, 1}, {1, 1, 9, 1}, {1, 1, 10, 0}, {1, 0, 5, 1},
      // the other leagues: 1-3 up, 4-6 stay, 7 on down
      {2, 1, 1, 1}, {2, 1, 3, 1}, {3, 2, 4, 0}, {4, 5, 6, 0}, {5, 1, 7, -1}, {5, 1, 10, -1},
      // group 0 moves no one
      {3, 0, 1, 0}, {3, 0, 9, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(KVTGlobal::GetTQLeagueState(c.league, c.group, c.rank), c.state) << c.league << "/" << c.group << "/" << c.rank;
}

TEST_F(RankingRows, HomeLeagueSummary) {
  Ready(50, 50);
  auto* summary = KVTCtrlDisplayTQLeagueInfo::Build(Holder(), "TQLeagueInfo");
  using H = eKVTMSGHomeTQLeagueInfo;
  // The matches left are 8 minus those played and never go below zero: 5 played leaves 3, 8 leaves
  // 0, and 9 also leaves 0. An off season alone does not mean "not yet": league 2 with its 8
  // matches played is locked without it, while the case with no league, no rank and no matches
  // sets both.
  struct Case {
    int league, rank, matches, off;
    std::u16string rankText;
    int left;
    bool notYet;
  } cases[] = {{3, 0, 0, 0, u"-", 8, false}, {3, 4, 5, 0, u"4", 3, false}, {2, 1, 8, 1, u"1", 0, false},
               {2, 1, 9, 0, u"1", 0, false}, {0, 0, 0, 1, u"-", 8, true}};
  for (const Case& c : cases) {
    CHomeTQLeagueInfo info;
    info.SetInt(H::TQLeague, c.league);
    info.SetInt(H::Rank, c.rank);
    info.SetInt(H::MatchCount, c.matches);
    info.SetInt(H::Off, c.off);
    // The results add up to 6 in every case while the match count varies, so the count of matches
    // left must come from MatchCount and not from a sum of wins, draws and losses.
    info.SetInt(H::Win, 2);
    info.SetInt(H::Draw, 1);
    info.SetInt(H::Lose, 3);
    summary->SetData(info);
    EXPECT_EQ(summary->m_lblTitle->text, T(u"leaguename", c.league));
    EXPECT_EQ(summary->m_lblRank->text, c.rankText);
    EXPECT_EQ(summary->m_lblMatchCount->text,
              Format(u"[FFA800]{0}[-]/8 ({1})", c.left, Format(T(u"league", u"result"), 2, 1, 3)))
        << c.matches;
    EXPECT_EQ(summary->m_newSeason->IsShown(), c.off != 0);
    EXPECT_EQ(summary->m_btnShotcut->IsShown(), c.off == 0);
    // The message is handed to the summary alone, yet the club's lock and "not yet" flags follow
    // it. SetData thus changes shared club state as well as its own labels, and must run before
    // anything relies on those flags.
    EXPECT_EQ(club()->IsTalvoLeagueLock(), c.off != 0);
    EXPECT_EQ(club()->IsTalvoLeagueNotYet(), c.notYet);
  }
}

// ---------------------------------------------------------------------------------------------
// Season history

class SeasonHistory : public RankingRows {
 protected:
  // The panel holds its history control under a more general type, hence the cast. The result is
  // null while the club screen does not exist.
  KVTCtrlHistory* history() {
    auto* screen = pm()->GetPanel<KVTPanelClub>(eKVTPanel::ClubManage);
    return screen ? dynamic_cast<KVTCtrlHistory*>(screen->m_ctrlHistory.Get()) : nullptr;
  }
  // Null means the list has no row at that index, which the tests use to prove where a list ends.
  // The history control itself must exist, so OpenHistory has to come first.
  KVTCtrlItemHistory* RowAt(int i) {
    engine::SceneObject* row = history()->m_ctrlViewHistory->GetListItem(i);
    return row ? row->GetComponent<KVTCtrlItemHistory>() : nullptr;
  }
  static nlohmann::json LeagueSeasons() {
    // Columns are given by index: year, season, league, group, three result counts and the final
    // rank. The second row leaves out columns 4 to 6 and serves to check the number of rows.
    return {{"TQLeagueSeasonHistoryList",
             nlohmann::json::array({Row(8, {{0, "2026"}, {1, "3"}, {2, "4"}, {3, "2"}, {4, "5"}, {5, "1"}, {6, "2"}, {7, "3"}}),
                                    Row(8, {{0, "2026"}, {1, "2"}, {2, "5"}, {3, "1"}, {7, "1"}})})}};
  }
  static nlohmann::json RankingSeasons() {
    // The ranking season has another layout: year, season, points, three result counts and the
    // final rank in column 6. Column 2 is a league number in the other list and points here, so
    // reading a row as the wrong kind gives a visibly different label.
    return {{"LeagueSeasonHistoryList",
             nlohmann::json::array({Row(7, {{0, "2025"}, {1, "9"}, {2, "1200"}, {3, "6"}, {4, "2"}, {5, "4"}, {6, "12"}})})}};
  }
  // Shows the club screen on its history tab.
  void OpenHistory() {
    // The panel must be current and have run some frames before its history control is looked up.
    // The tab click comes last, because showing the tab is what sends the first request; replies
    // have to be registered before this call.
    pm()->SetCurPanel(eKVTPanel::ClubManage);
    tw.RunFrames(3);
    ASSERT_NE(history(), nullptr);
    pm()->GetPanel<KVTPanelClub>(eKVTPanel::ClubManage)->OnClickTab(1);
    tw.RunFrames(2);
  }
};

TEST_F(SeasonHistory, LeagueAndRankingRows) {
  Ready(50, 50);
  Answer(eKVTMessage::TQLeagueSeasonHistory, LeagueSeasons());
  Answer(eKVTMessage::LeagueSeasonHistory, RankingSeasons());
  OpenHistory();
  // Receiving the request is not enough to read rows. The reply must also be handled, which the
  // idle wait covers, and a few frames are left for the list to build.
  ASSERT_TRUE(RunUntilReceived("TQLeagueSeasonHistory", 1));
  ASSERT_TRUE(RunUntilIdle());
  tw.RunFrames(3);
  const std::u16string season = Format(u"{0} {1} {2} {3}", 2026, T(u"label", u"year"), 3, T(u"label", u"season"));
  KVTCtrlItemHistory* row = RowAt(0);
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->m_lblLabels[0]->text, season);
  EXPECT_EQ(row->m_lblLabels[1]->text, u"5");
  EXPECT_EQ(row->m_lblLabels[2]->text, u"1");
  EXPECT_EQ(row->m_lblLabels[3]->text, u"2");
  EXPECT_EQ(row->m_lblLabels[4]->text, Format(T(u"tour", u"finishrank"), 3));
  // League and group come from columns 2 and 3, so 4 and 2 give the name of league 4 followed by
  // the text for group 2.
  EXPECT_EQ(row->m_lblDesc->text, T(u"leaguename", 4) + u" " + Format(T(u"tqleague", u"group"), 2));
  ASSERT_NE(RowAt(1), nullptr);
  // The reply holds two seasons, so index 2 must be free.
  EXPECT_EQ(RowAt(2), nullptr);
  EXPECT_FALSE(history()->m_objZeroHistory->IsShown());

  // Both tabs fill the same list with the same row type. The ranking kind uses one more label,
  // puts the points in label 1 and shows the bare final rank as its description.
  history()->OnClickHitoryTab(1);
  ASSERT_TRUE(RunUntilReceived("LeagueSeasonHistory", 1));
  ASSERT_TRUE(RunUntilIdle());
  tw.RunFrames(3);
  row = RowAt(0);
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->m_lblLabels[0]->text, Format(u"{0} {1} {2} {3}", 2025, T(u"label", u"year"), 9, T(u"label", u"season")));
  EXPECT_EQ(row->m_lblLabels[1]->text, u"1200P");
  EXPECT_EQ(row->m_lblLabels[2]->text, u"6");
  EXPECT_EQ(row->m_lblLabels[3]->text, u"2");
  EXPECT_EQ(row->m_lblLabels[4]->text, u"4");
  EXPECT_EQ(row->m_lblLabels[5]->text, Format(T(u"tour", u"finishrank"), 12));
  EXPECT_EQ(row->m_lblDesc->text, u"12");
  // A single ranking season must leave no second row behind from the two league rows shown before.
  EXPECT_EQ(RowAt(1), nullptr);
}

TEST_F(SeasonHistory, TabRequestsAndTournamentWins) {
  Ready(50, 50);
  // The tournament tab reads the wins from the club data already held, so they are set there and
  // not put in a server reply.
  club()->m_cMyClubInfo.SetInt(eKVTMSGClubInfo::Tournament512WinCount, 2);
  club()->m_cMyClubInfo.SetInt(eKVTMSGClubInfo::Tournament1024WinCount, 5);
  Answer(eKVTMessage::TQLeagueSeasonHistory, LeagueSeasons());
  Answer(eKVTMessage::LeagueSeasonHistory, RankingSeasons());
  OpenHistory();
  ASSERT_TRUE(RunUntilIdle());
  tw.RunFrames(3);
  // Opening the screen on its default tab has asked once. The counts further down build on this 1.
  EXPECT_EQ(server.Count("TQLeagueSeasonHistory"), 1u);
  // Tab 2 asks nothing and empties the list.
  history()->OnClickHitoryTab(2);
  tw.RunFrames(3);
  ASSERT_TRUE(RunUntilIdle());
  EXPECT_EQ(server.Count("TQLeagueSeasonHistory"), 1u);
  EXPECT_EQ(server.Count("LeagueSeasonHistory"), 0u);
  EXPECT_EQ(history()->m_ctrlViewHistory->GetVisibleChildCount(), 0);
  // The list is empty here too, but the marker belongs to an empty season reply and must stay
  // hidden on the tournament tab.
  EXPECT_FALSE(history()->m_objZeroHistory->IsShown());
  ASSERT_TRUE(history()->m_objTourHistory->IsShown());
  auto* wins = history()->m_objTourHistory->GetComponentBelow<KVTCtrlItemTourHistory>();
  EXPECT_EQ(wins->m_lbl512->text, Format(T(u"label", u"timesWon"), 2));
  EXPECT_EQ(wins->m_lbl1024->text, Format(T(u"label", u"timesWon"), 5));
  // Back to tabs 0 and 1: each asks again, every time.
  for (int round = 1; round <= 2; ++round) {
    history()->OnClickHitoryTab(0);
    EXPECT_FALSE(history()->m_objTourHistory->IsShown());
    // The opening request is included, so round 1 waits for the second league request and round 2
    // for the third. The ranking tab has not asked before the loop, and its count equals the
    // round.
    ASSERT_TRUE(RunUntilReceived("TQLeagueSeasonHistory", 1u + static_cast<size_t>(round)));
    history()->OnClickHitoryTab(1);
    ASSERT_TRUE(RunUntilReceived("LeagueSeasonHistory", static_cast<size_t>(round)));
  }
  // The tab kept across showings: showing the tab again reloads tab 1.
  ASSERT_TRUE(RunUntilIdle());
  // Two ranking requests have gone out by now. Leaving the history tab and coming back must
  // produce the third without a click on the inner tabs, which shows that the selected tab was
  // remembered.
  pm()->GetPanel<KVTPanelClub>(eKVTPanel::ClubManage)->OnClickTab(0);
  tw.RunFrames(2);
  EXPECT_EQ(history()->m_ctrlViewHistory->GetVisibleChildCount(), 0);  // emptied when hidden
  pm()->GetPanel<KVTPanelClub>(eKVTPanel::ClubManage)->OnClickTab(1);
  ASSERT_TRUE(RunUntilReceived("LeagueSeasonHistory", 3));
}

TEST_F(SeasonHistory, EmptyListShowsTheMarker) {
  Ready(50, 50);
  // A valid reply with no seasons in it: the marker has to depend on the number of rows, not on
  // whether a reply came.
  Answer(eKVTMessage::TQLeagueSeasonHistory, {{"TQLeagueSeasonHistoryList", nlohmann::json::array()}});
  OpenHistory();
  ASSERT_TRUE(RunUntilIdle());
  tw.RunFrames(3);
  EXPECT_TRUE(history()->m_objZeroHistory->IsShown());
  EXPECT_EQ(history()->m_ctrlViewHistory->GetVisibleChildCount(), 0);
}

// A quick switch while the replies are slow: each list is read as the kind it was asked for,
// and one that arrives for a tab no longer shown builds nothing.
TEST_F(SeasonHistory, QuickTabSwitchReadsEachListAsItsOwnKind) {
  Ready(50, 50);
  // The replies are registered on the server directly so that they can be given a delay of 0.3,
  // which leaves room to switch tabs while the first is still under way.
  server.Answer("TQLeagueSeasonHistory",
                ServerReply::Json(TestGameServer::Envelope(KVTMessageTable::Code(eKVTMessage::TQLeagueSeasonHistory), 0, 0,
                                                           LeagueSeasons().dump()),
                                  0.3));
  server.Answer("LeagueSeasonHistory",
                ServerReply::Json(TestGameServer::Envelope(KVTMessageTable::Code(eKVTMessage::LeagueSeasonHistory), 0, 0,
                                                           RankingSeasons().dump()),
                                  0.3));
  OpenHistory();
  history()->OnClickHitoryTab(1);  // before the league list came back
  // The league list has come while the ranking tab is shown: it builds nothing.
  ASSERT_TRUE(RunScaled(5.0, 1.0, [&] { return server.Count("LeagueSeasonHistory") >= 1; }));
  // The ranking request reaching the server is taken as the sign that the league reply is over.
  // The ranking reply is itself delayed, so the list must still be empty at this moment; two
  // league rows here would mean the late list was built into the wrong tab.
  tw.RunFrames(3);
  EXPECT_EQ(history()->m_ctrlViewHistory->GetVisibleChildCount(), 0);
  // The added conditions wait until no request is pending and no received message is left to
  // handle, so the ranking rows can be read afterwards.
  ASSERT_TRUE(RunScaled(5.0, 1.0, [&] { return server.Count("LeagueSeasonHistory") >= 1 && KVTWebServer::IsValidRequest() && !ws()->m_bRevMessage; }));
  tw.RunFrames(3);
  KVTCtrlItemHistory* row = RowAt(0);
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->m_lblLabels[1]->text, u"1200P");  // the ranking season, not a league row read as one
  EXPECT_EQ(row->m_lblDesc->text, u"12");
  EXPECT_EQ(RowAt(1), nullptr);
  EXPECT_EQ(history()->m_ctrlViewHistory->GetVisibleChildCount(), 1);

  // And the other way round, with the tournament tab in between.
  history()->OnClickHitoryTab(0);
  // The tournament tab sends nothing, so no later reply would clear rows wrongly built from the
  // league list. The wait is for the second league request, the first having been sent on opening.
  history()->OnClickHitoryTab(2);
  ASSERT_TRUE(RunScaled(5.0, 1.0, [&] { return server.Count("TQLeagueSeasonHistory") >= 2 && KVTWebServer::IsValidRequest() && !ws()->m_bRevMessage; }));
  tw.RunFrames(3);
  EXPECT_EQ(history()->m_ctrlViewHistory->GetVisibleChildCount(), 0);
  EXPECT_TRUE(history()->m_objTourHistory->IsShown());
}

// ---------------------------------------------------------------------------------------------
// Player ranking popup

TEST_F(RankingRows, PlayerRankingTabsAndRows) {
  Ready(50, 50);
  auto* popup = cm()->GetCtrl<KVTCtrlPopupPlayerRank>(eCtrl::PopupPlayerRank);
  ASSERT_NE(popup, nullptr);
  struct Case {
    int league, tab;
    const char* request;
    std::u16string title;
  } cases[] = {{1, 0, "LeaguePlayerRecordList", T(u"label", u"playerRankWorldranking")},
               {0, 0, "TQLeaguePlayerRecordList", T(u"label", u"playerRankTalvolegaue")}};
  for (const Case& c : cases) {
    // SetPopup must go back to tab 0. The first case ends on tab 1, so the second would send
    // record type 1 at once if the tab were kept. The two leagues use different request names,
    // which is why both cases count from 1.
    popup->SetPopup(c.league);
    EXPECT_EQ(popup->m_lblTitle->text, c.title);
    ASSERT_TRUE(RunUntilReceived(c.request, 1));
    EXPECT_EQ(Sent(c.request, "RecordType"), "0");
    ASSERT_TRUE(RunUntilIdle());
    popup->OnClickTab(1);
    ASSERT_TRUE(RunUntilReceived(c.request, 2));
    EXPECT_EQ(Sent(c.request, "RecordType"), "1");
    // The second reply is let in before the popup is set up again for the other league.
    ASSERT_TRUE(RunUntilIdle());
  }
}

TEST_F(RankingRows, PlayerRankingRowsCountFromOneInTheOrderReceived) {
  Ready(50, 50);
  auto* popup = cm()->GetCtrl<KVTCtrlPopupPlayerRank>(eCtrl::PopupPlayerRank);
  ASSERT_NE(popup, nullptr);
  using R = eKVTMSGRecordPlayer;
  // The four goal and assist fields hold different numbers, so a point label taken from the wrong
  // league or the wrong tab cannot match by chance.
  auto record = [](const char16_t* id, const char16_t* club) {
    CRecordPlayer r;
    r.SetText(R::ID, id);
    r.SetText(R::ClubName, club);
    r.SetText(R::License, u"10001");
    r.SetText(R::TalvoLeagueSeasonGoal, u"11");
    r.SetText(R::TalvoLeagueSeasonAssist, u"12");
    r.SetText(R::WorldRankingSeasonGoal, u"21");
    r.SetText(R::WorldRankingSeasonAssist, u"22");
    return r;
  };
  CRecordPlayerList list;
  list.cRecordPlayer = {record(u"9001", u"Alpha"), record(u"9002", u"Beta")};
  list.nCount = 2;
  struct Case {
    int league, tab;
    std::u16string point;
  } cases[] = {{0, 0, u"11 " + T(u"label", u"goals")},
               {0, 1, u"12 " + T(u"label", u"assist")},
               {1, 0, u"21 " + T(u"label", u"goals")},
               {1, 1, u"22 " + T(u"label", u"assist")}};
  for (const Case& c : cases) {
    // League and tab are set as plain fields, which avoids a request and lets the same list be
    // shown in all four ways. League 1 with tab 0, for example, must pick the world ranking goals,
    // 21.
    popup->m_iLeagueType = c.league;
    popup->m_iCurrentMainTab = c.tab;
    popup->OnSetList(list);
    EXPECT_TRUE(cm()->IsShown(eCtrl::PopupPlayerRank));
    const char* names[] = {"9001", "9002"};
    const char16_t* clubs[] = {u"Alpha", u"Beta"};
    for (int i = 0; i < 2; ++i) {
      // Rows are found by the player's ID, not by position, so the rank checked below really
      // belongs to that player.
      engine::SceneObject* row = popup->m_ctrlView->GetListItem(names[i]);
      ASSERT_NE(row, nullptr) << names[i];
      auto* item = row->GetComponent<KVTCtrlItemPlayerRank>();
      // The records carry no rank here; the label is the place in the list plus one. The order of
      // the reply therefore decides the ranking.
      EXPECT_EQ(item->m_lblRank->text, Format(u"{0}", i + 1));
      EXPECT_EQ(item->m_lblClubName->text, clubs[i]);
      EXPECT_EQ(item->m_lblPoint->text, c.point) << c.league << "/" << c.tab;
    }
    // The list is filled four times over without being emptied by the test, so two visible rows
    // mean that OnSetList replaces the old ones.
    EXPECT_EQ(popup->m_ctrlView->GetVisibleChildCount(), 2);
  }
  popup->OnClickExit();
  EXPECT_FALSE(cm()->IsShown(eCtrl::PopupPlayerRank));
  // OnSetList shows the popup by itself, whether or not it was closed in the meantime, and an
  // empty list must also clear the two rows from before.
  popup->OnSetList(CRecordPlayerList{});  // a late reply opens it again, empty
  EXPECT_TRUE(cm()->IsShown(eCtrl::PopupPlayerRank));
  EXPECT_EQ(popup->m_ctrlView->GetVisibleChildCount(), 0);
}

}  // namespace
}  // namespace kvt::test
