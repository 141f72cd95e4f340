// The replies of the match and match-mode kinds: the start guard, the result chain with the
// reward merge, the opponent searches and the mode screens' targets.
#include <algorithm>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalogue/CatalogueReplyFixture.h"
#include "live/KVTPanelLiveReward.h"
#include "modes/KVTPanelMatchInfinity.h"
#include "modes/KVTPanelMatchRanking.h"
#include "modes/KVTPanelMatchTQLeague.h"
#include "modes/KVTPanelMatchTournament.h"
#include "server/receivers/KVTCtrlHistoryReceiver.h"
#include "server/receivers/KVTCtrlPopupLiveResultReceiver.h"
#include "server/receivers/KVTPopupFindOpponentReceiver.h"
#include "shell/KVTCtrl.h"
#include "support/CatalogueRecordRows.h"

namespace kvt::test {
namespace {

using nlohmann::json;
using T = eKVTMatchType;

// Stands in for the live screen. The tests only add it to a scene object, before the start is
// sent, and a count rather than a flag lets them tell one opening of the pre-match from two.
class LiveManagerRecorder : public engine::Component, public KVTLiveManagerReceiver {
 public:
  int starts = 0;
  void MatchStart() override { ++starts; }
};

// Takes the place of the live result popup. All four steps of the result chain write to one list,
// so a test that compares the whole list also checks their order and that no step came twice.
class LiveResultRecorder : public KVTCtrl, public KVTCtrlPopupLiveResultReceiver {
 public:
  std::vector<std::string> calls;
  void OnSetMatchResult(int32_t nParam) override { calls.push_back("result " + std::to_string(nParam)); }
  void OnSetMatchClubExp(const CClubInfo& club, const CMatchExp& exp) override {
    // The line joins the club and the experience, as in "club Club After Match 120", so both
    // arguments are checked by one comparison.
    calls.push_back("club " + engine::text::ToUtf8(club.GetName()) + " " + std::to_string(exp.GetInt(eKVTMSGMatchExp::ClubExp)));
  }
  void OnSetMatchPlayerExp(const CPlayerList& players, const CMatchExp& exp) override {
    calls.push_back("players " + std::to_string(players.nCount) + " " +
                    std::to_string(exp.GetInt(eKVTMSGMatchExp::PlayerExp)));
  }
  void OnSetMatchRewardList() override { calls.push_back("rewards"); }
};

// Takes the place of the reward screen and records which of the two outcomes it was told. A reply
// that calls neither leaves the list empty.
class RewardRecorder : public KVTPanelLiveReward {
 public:
  std::vector<std::string> calls;
  // Borrowed from the fixture, not owned. It must be set before a refused reply can arrive,
  // because OnFailedReceiveItem reads through it.
  std::vector<std::string>* trace = nullptr;
  void OnSeccessReceiveItem(const CReceiveItemList& items) override {
    calls.push_back("items " + std::to_string(items.nCount));
  }
  void OnFailedReceiveItem() override {
    // Counts the toasts already in the trace when the failure arrives, which turns an order of
    // events into a number: "failed after 1 toasts" means that the toast came first. rfind with
    // position 0 matches only at the start of a line.
    const auto toasts = std::count_if(trace->begin(), trace->end(),
                                      [](const std::string& line) { return line.rfind("toast: ", 0) == 0; });
    calls.push_back("failed after " + std::to_string(toasts) + " toasts");
  }
};

// Keeps each result code the search popup is given. Comparing the whole vector also catches a
// second call for the same reply.
class FindOpponentRecorder : public KVTCtrl, public KVTPopupFindOpponentReceiver {
 public:
  std::vector<int32_t> results;
  void OnSuccessFindOpponent(int32_t iResult) override { results.push_back(iResult); }
};

// What a mode screen was handed, one line per call.
std::string Opponent(const CMatchAddStatsList& stats, const CClubInfo& club, const CPlayerList& players) {
  // All three parts go into one line, such as "stats 2 club Opponent FC players 2", so a case can
  // state what it expects as a single string.
  return "stats " + std::to_string(stats.nCount) + " club " + engine::text::ToUtf8(club.GetName()) + " players " +
         std::to_string(players.nCount);
}

// Takes the place of the world ranking screen. Its four routes share one list, so a test sees
// which replies reached the screen and in what order.
class RankingRecorder : public KVTPanelMatchRanking {
 public:
  std::vector<std::string> calls;
  void OnShow() override { KVTPanel::OnShow(); }  // the routes only: none of the screen's own requests
  void SetList(const std::any& list) override {
    // The pointer form of any_cast gives null for another type instead of throwing, so a list that
    // is not a CLeagueRankerList leaves no line.
    if (const auto* rankers = std::any_cast<CLeagueRankerList>(&list)) calls.push_back("rankers " + std::to_string(rankers->nCount));
  }
  void SetOpponentTeam(const CMatchAddStatsList& stats, const CClubInfo& club, const CPlayerList& players) override {
    calls.push_back(Opponent(stats, club, players));
  }
  void OnSetLeagueHistory(const CMatchHistoryList& list) override { calls.push_back("history " + std::to_string(list.nCount)); }
  void SetLeagueInfo(const CLeagueInfo&, const CLeagueDailyList& daily) override {
    calls.push_back("info " + std::to_string(daily.nCount));
  }
};

// Both SetOpponentTeam overloads are recorded in different forms, so the line tells which one was
// called: the longer names a club and players, the shorter has the stats alone.
class InfinityRecorder : public KVTPanelMatchInfinity {
 public:
  std::vector<std::string> calls;
  void SetOpponentTeam(const CMatchAddStatsList& stats, const CClubInfo& club, const CPlayerList& players) override {
    calls.push_back(Opponent(stats, club, players));
  }
  void SetOpponentTeam(const CMatchAddStatsList& stats) override { calls.push_back("stats " + std::to_string(stats.nCount)); }
};

// Writes the group count beside the number of clubs, since that count is what differs between the
// two replies that fill this table.
class TQLeagueRecorder : public KVTPanelMatchTQLeague {
 public:
  std::vector<std::string> calls;
  void SetTQLeagueClubList(const CTalvoLeagueClubList& list, int32_t groups) override {
    calls.push_back("clubs " + std::to_string(list.nCount) + " groups " + std::to_string(groups));
  }
};

class TournamentRecorder : public KVTPanelMatchTournament {
 public:
  std::vector<std::string> calls;
  // The club's name is read from the manager during the call, not afterwards, so the line keeps
  // which club was held at the moment the screen was told.
  void OnSuccessJoin(int32_t nResult) override {
    calls.push_back("join " + std::to_string(nResult) + " while the club is " +
                    engine::text::ToUtf8(KVTClubManager::inst()->GetClubName()));
  }
};

// A plain component rather than a panel: it is installed below the club screen. Both season lists
// share one vector, which shows their order and leaves no trace of a reply that was not delivered.
class HistoryRecorder : public engine::Component, public KVTCtrlHistoryReceiver {
 public:
  std::vector<std::string> calls;
  void SetWorldRankingSeasonList(const CWorldRankingSeasonHistoryList& list) override {
    calls.push_back("world " + std::to_string(list.nCount));
  }
  void SetTQLeagueSeasonList(const CTQLeagueSeasonHistoryList& list) override {
    calls.push_back("league " + std::to_string(list.nCount));
  }
};

// Shared steps for the tests below, which look at the stored club, the static match state and the
// recorders as soon as Send returns. They therefore rely on Send having carried the reply all the
// way through.
class MatchReplies : public CatalogueReplyFixture {
 protected:
  // A match start the guard lets through: the clock is well past the last accepted one.
  void StartMatch() {
    tw->time().time += 10.0;
    Send("MatchStart", [&] { ws()->RequestWebServerMatchStart(T::Arcade, 1002); });
  }
  std::string ClubName() { return Utf8(club()->GetClubName()); }
  // A match-result list of one row; `set` gives some of its 22 columns.
  static CMatchResultList ResultList(const std::map<int, std::string>& set) {
    // Columns that `set` leaves out read back as "0", which the expected row of the merge test
    // depends on: its columns 2 and 3 are never given.
    return CMatchResultList(json{{"MatchResultList", rows::Rows({rows::Row(22, set)})}});
  }
};

// ---- the start guard

TEST_F(MatchReplies, MatchStartIsDroppedWithinThreeSecondsOfThePreviousOne) {
  struct Case {
    double gap;
    size_t sent;
  };
  // The two gaps sit on either side of the limit: 2.9 s is dropped and exactly 3.0 s passes.
  // `sent` counts both requests of a case, so 1 means that only the first went out.
  for (const Case c : {Case{2.9, 1}, Case{3.0, 2}}) {
    SCOPED_TRACE(c.gap);
    const size_t before = server.Count("MatchStart");
    // Moves each case far past the last accepted start, so its first request is let through. The
    // first case starts at 100 with nothing sent; the second starts at 200, since one start was
    // sent by then.
    tw->time().time = 100.0 * (1 + before);
    ws()->RequestWebServerMatchStart(T::Arcade, 1002);
    ASSERT_TRUE(RunUntilReceived("MatchStart", before + 1));
    // The first request must be finished before the clock moves on. Otherwise the second could be
    // held up by the one still running, and the gap would not be what decides.
    ASSERT_TRUE(RunUntilIdle());
    tw->time().time = 100.0 * (1 + before) + c.gap;
    ws()->RequestWebServerMatchStart(T::Arcade, 1002);
    // Gives a request that was wrongly let through the time to be posted before the count is read.
    tw.RunFrames(30);
    ASSERT_TRUE(RunUntilIdle());
    EXPECT_EQ(server.Count("MatchStart"), before + c.sent);
  }
  // A dropped start is silent: the user sees no toast in either case.
  EXPECT_TRUE(Toasts().empty());
}

// No start is sent before this one, so only the moment of enabling can hold it back. That moment
// counts like an accepted start.
TEST_F(MatchReplies, MatchStartWithinThreeSecondsOfTheServerClientBeingEnabledIsDropped) {
  ws()->sceneObject()->SetActive(false);
  // The clock is set while the object is inactive, so that enabling happens at 500.0 and the
  // request at 502.9 falls 2.9 s after it.
  tw->time().time = 500.0;
  ws()->sceneObject()->SetActive(true);
  tw->time().time = 502.9;
  ws()->RequestWebServerMatchStart(T::Arcade, 1002);
  tw.RunFrames(30);
  EXPECT_EQ(server.Count("MatchStart"), 0u);
}

// ---- match start

TEST_F(MatchReplies, MatchStartStoresTheClubAndTheResultIdAndOpensThePreMatch) {
  auto* live = tw->CreateObject("LiveRecorder")->AddComponent<LiveManagerRecorder>();
  StartMatch();
  EXPECT_EQ(ClubName(), "Club At Start");
  // The id comes from the reply and is kept in a static member, where the later requests of the
  // result chain find it.
  EXPECT_EQ(KVTWebServer::m_nMatchResultID, 4501);
  EXPECT_EQ(live->starts, 1);
  // The result chain sends the id kept from the start.
  Send("MatchResultClubExp", [&] { ws()->RequestWebServerMatchResultClubExp(T::Arcade, 1002, 2, 1, 321); });
  // None of the arguments of the request is 4501, so the id in the posted data can only be the
  // kept one.
  EXPECT_EQ(json::parse(*server.Received("MatchResultClubExp").back().data)["MatchResultID"], 4501);
}

// The flag holds back the opening of the pre-match and nothing else: the club and the result id
// are stored as for a normal start.
TEST_F(MatchReplies, MatchStartWhileRewardDebugIsSetDoesNotOpenThePreMatch) {
  auto* live = tw->CreateObject("LiveRecorder")->AddComponent<LiveManagerRecorder>();
  KVTDataManager::bIsRewardDebug = true;
  StartMatch();
  EXPECT_EQ(ClubName(), "Club At Start");
  EXPECT_EQ(KVTWebServer::m_nMatchResultID, 4501);
  EXPECT_EQ(live->starts, 0);
}

TEST_F(MatchReplies, MatchStartWithAnEmptyResultListChangesNothing) {
  auto* live = tw->CreateObject("LiveRecorder")->AddComponent<LiveManagerRecorder>();
  // The reply does carry a club, but with no result row the whole reply is passed over. The old
  // club stays and the id keeps its -1, so a start is stored completely or not at all.
  AnswerWith("MatchStart", 0, 0, json{{"ClubInfo", rows::Club(1234, "Club At Start")}, {"MatchResultList", json::array()}}.dump());
  StartMatch();
  EXPECT_EQ(ClubName(), "Test Club");
  EXPECT_EQ(KVTWebServer::m_nMatchResultID, -1);
  EXPECT_EQ(live->starts, 0);
}

// ---- result chain

TEST_F(MatchReplies, MatchResultReplacesTheHeldListAndTellsTheShownResultPopup) {
  // The held list is replaced in both passes, while the popup is told only when it is shown.
  for (const bool shown : {false, true}) {
    SCOPED_TRACE(shown);
    auto* popup = InstallCtrl<LiveResultRecorder>(eCtrl::PopupLiveResult, shown);
    // Seeds a list whose id is 1, so that finding 4501 afterwards proves a replacement and not a
    // leftover.
    KVTLiveManagerReceiver::cMatchResultList = ResultList({{0, "1"}});
    Send("MatchResult", [&] { ws()->RequestWebServerMatchResult(T::Arcade, 1002, 2, 1, 0, {}, {}, {}); });
    ASSERT_TRUE(KVTLiveManagerReceiver::cMatchResultList.has_value());
    EXPECT_EQ(KVTLiveManagerReceiver::cMatchResultList->First()->GetInt(eKVTMSGMatchResult::ID), 4501);
    // The 321 is the reply's own parameter: the request passes 0 in its last number.
    EXPECT_EQ(popup->calls, shown ? std::vector<std::string>{"result 321"} : std::vector<std::string>{});
  }
}

// An empty list replaces the held one just as a list of two does. This differs from the reward
// list, where an empty reply leaves the held result alone.
TEST_F(MatchReplies, MatchResultHoldsTheReplysListWhateverItsLength) {
  for (const int n : {0, 2}) {
    SCOPED_TRACE(n);
    auto* popup = InstallCtrl<LiveResultRecorder>(eCtrl::PopupLiveResult);
    KVTLiveManagerReceiver::cMatchResultList = ResultList({{0, "1"}});
    json list = json::array();
    // The ids run from 4600, so with two rows the second is 4601. Checking that one shows that the
    // rows after the first are kept too.
    for (int i = 0; i < n; ++i) list.push_back(rows::Row(22, {{0, std::to_string(4600 + i)}}));
    AnswerWith("MatchResult", 0, 55, json{{"MatchResultList", list}}.dump());
    Send("MatchResult", [&] { ws()->RequestWebServerMatchResult(T::Arcade, 1002, 2, 1, 0, {}, {}, {}); });
    ASSERT_TRUE(KVTLiveManagerReceiver::cMatchResultList.has_value());
    EXPECT_EQ(KVTLiveManagerReceiver::cMatchResultList->nCount, n);
    // With no rows there is no second element to read.
    if (n > 0) {
      EXPECT_EQ(KVTLiveManagerReceiver::cMatchResultList->cMatchResult[1].GetInt(eKVTMSGMatchResult::ID), 4601);
    }
    // The popup is told even when the list is empty, with the 55 given to the reply above.
    EXPECT_EQ(popup->calls, std::vector<std::string>{"result 55"});
  }
}

TEST_F(MatchReplies, ExperienceStepsReachTheResultPopupUnlessRewardDebugIsSet) {
  for (const bool debug : {false, true}) {
    SCOPED_TRACE(debug);
    KVTDataManager::bIsRewardDebug = debug;
    // A new popup is installed in each pass, so its list starts empty and the debug pass cannot
    // see lines of the normal one.
    auto* popup = InstallCtrl<LiveResultRecorder>(eCtrl::PopupLiveResult);
    Send("MatchResultClubExp", [&] { ws()->RequestWebServerMatchResultClubExp(T::Arcade, 1002, 2, 1, 321); });
    Send("MatchResultPlayerExp", [&] { ws()->RequestWebServerMatchResultPlayerExp(T::Arcade, 1002, 2, 1, 321); });
    // With the flag set both steps are swallowed; without it the club step comes first, in the
    // order the requests were sent.
    const std::vector<std::string> expected =
        debug ? std::vector<std::string>{} : std::vector<std::string>{"club Club After Match 120", "players 2 45"};
    EXPECT_EQ(popup->calls, expected);
    // The club after the match is for the popup only.
    EXPECT_EQ(ClubName(), "Test Club");
  }
}

// The rewards are columns 9 to 20 of the reply's first result; the held result keeps its id,
// clubs, scores and match time.
TEST_F(MatchReplies, RewardListMergesTheThreeRewardsIntoTheHeldResult) {
  auto* popup = InstallCtrl<LiveResultRecorder>(eCtrl::PopupLiveResult);
  // Column 9 already holds a reward, so the test shows that an old value is overwritten and not
  // merely a gap filled.
  KVTLiveManagerReceiver::cMatchResultList = ResultList({{0, "4400"}, {1, "1234"}, {4, "3"}, {8, "0"}, {9, "1"}, {21, "88"}});
  // Columns 0, 4 and 21 are given values that must not be taken over: 9999, 7 and 1 against the
  // held 4400, 3 and 88. Columns 9, 12, 16, 17 and 20 lie within the reward range, its two ends
  // included.
  AnswerWith("MatchResultRewardList", 0, 0,
             json{{"MatchResultList", rows::Rows({rows::Row(22, {{0, "9999"}, {4, "7"}, {9, "10004"}, {12, "5"},
                                                                 {16, "6"}, {17, "30012"}, {20, "9"}, {21, "1"}})})}}
                 .dump());
  Send("MatchResultRewardList", [&] { ws()->RequestWebServerMatchResultRewardList(T::Arcade, 1002, 3, 0, 321); });
  ASSERT_TRUE(KVTLiveManagerReceiver::cMatchResultList.has_value());
  // The reference is taken only after the reply was handled, because it points into the held list.
  const CMatchResult& held = *KVTLiveManagerReceiver::cMatchResultList->First();
  const std::vector<std::string> expected = {"4400", "1234", "0",     "0", "3", "0", "0", "0", "0", "10004", "0",
                                             "0",    "5",    "0",     "0", "0", "6", "30012", "0", "0", "9", "88"};
  // Goes through the whole row, so a column copied by mistake is found as well as one left out.
  // Column 9 turns from 1 into 10004, while column 4 stays 3. The checks do not stop at the first
  // difference, so a shifted range shows all its columns.
  for (int c = 0; c < 22; ++c) EXPECT_EQ(Utf8(held.GetText(c)), expected[static_cast<size_t>(c)]) << "column " << c;
  EXPECT_EQ(popup->calls, std::vector<std::string>{"rewards"});
}

// No list is held before this request, so there is nothing to merge into and the reply's row is
// taken whole, with its own id 4501.
TEST_F(MatchReplies, RewardListWithoutAHeldListHoldsTheReplysList) {
  Send("MatchResultRewardList", [&] { ws()->RequestWebServerMatchResultRewardList(T::Arcade, 1002, 2, 1, 0); });
  ASSERT_TRUE(KVTLiveManagerReceiver::cMatchResultList.has_value());
  const CMatchResult& held = *KVTLiveManagerReceiver::cMatchResultList->First();
  EXPECT_EQ(held.GetInt(eKVTMSGMatchResult::ID), 4501);
  EXPECT_EQ(held.GetInt(eKVTMSGMatchResult::RewardItemParam2), 0);
  EXPECT_EQ(held.GetInt(eKVTMSGMatchResult::RewardItemCount2), 500);
}

// Without a first row there are no rewards to copy. The held 1 in column 9 stays, and the popup is
// not told of rewards that did not come.
TEST_F(MatchReplies, RewardListWithAnEmptyListKeepsTheHeldResult) {
  auto* popup = InstallCtrl<LiveResultRecorder>(eCtrl::PopupLiveResult);
  KVTLiveManagerReceiver::cMatchResultList = ResultList({{0, "4400"}, {9, "1"}});
  AnswerWith("MatchResultRewardList", 0, 0, json{{"MatchResultList", json::array()}}.dump());
  Send("MatchResultRewardList", [&] { ws()->RequestWebServerMatchResultRewardList(T::Arcade, 1002, 2, 1, 0); });
  EXPECT_EQ(KVTLiveManagerReceiver::cMatchResultList->First()->GetInt(eKVTMSGMatchResult::RewardItem0), 1);
  EXPECT_TRUE(popup->calls.empty());
}

// A held list that came without rows cannot take the rewards: the reply's list is held.
TEST_F(MatchReplies, RewardListAfterAnEmptyResultListHoldsTheReplysList) {
  // The optional has a value here but its list has no row, so a test of has_value alone would not
  // be enough to decide on merging: First() gives null.
  KVTLiveManagerReceiver::cMatchResultList = CMatchResultList(json{{"MatchResultList", json::array()}});
  Send("MatchResultRewardList", [&] { ws()->RequestWebServerMatchResultRewardList(T::Arcade, 1002, 2, 1, 0); });
  // Stops the test before the next line would read through a null pointer.
  ASSERT_NE(KVTLiveManagerReceiver::cMatchResultList->First(), nullptr);
  EXPECT_EQ(KVTLiveManagerReceiver::cMatchResultList->First()->GetInt(eKVTMSGMatchResult::RewardItem0), 10004);
}

TEST_F(MatchReplies, MatchRewardStoresTheClubAndHandsTheItemsToTheRewardScreen) {
  auto* screen = InstallPanel<RewardRecorder>(eKVTPanel::LiveReward);
  screen->trace = &trace;
  Send("MatchReward", [&] { ws()->RequestWebServerMatchReward(T::Arcade, 1002, 1); });
  EXPECT_EQ(ClubName(), "Club After Reward");
  // The screen is told once, with the number of items; a failure call would add a second line.
  EXPECT_EQ(screen->calls, std::vector<std::string>{"items 1"});
}

// The pick is spent even when the reply lists no item: the club record it carries is stored.
TEST_F(MatchReplies, MatchRewardThatListsNoItemStillStoresTheClub) {
  auto* screen = InstallPanel<RewardRecorder>(eKVTPanel::LiveReward);
  screen->trace = &trace;
  // The club's name differs from the one held before, so that storing it can be seen even though
  // no item came.
  AnswerWith("MatchReward", 0, 0,
             json{{"ClubInfo", rows::Club(1234, "Club After Reward")}, {"ReceiveItemList", json::array()}}.dump());
  Send("MatchReward", [&] { ws()->RequestWebServerMatchReward(T::Arcade, 1002, 1); });
  EXPECT_EQ(ClubName(), "Club After Reward");
  // An empty item list is neither a success nor a failure for the screen: no call is made at all.
  EXPECT_TRUE(screen->calls.empty());
}

TEST_F(MatchReplies, RefusedMatchRewardToastsThenLeavesTheRewardScreen) {
  auto* screen = InstallPanel<RewardRecorder>(eKVTPanel::LiveReward);
  screen->trace = &trace;
  AnswerWith("MatchReward", 101, 0);  // MatchReward_PlayerCardFull
  // Clears what the setup may have traced, so the number of toasts in the failure line belongs to
  // this request.
  trace.clear();
  Send("MatchReward", [&] { ws()->RequestWebServerMatchReward(T::Arcade, 1002, 1); });
  // Makes sure that the code has a text of its own. The comparison below looks up the same text
  // and would say little if it were empty.
  ASSERT_FALSE(ServerResultText(eKVTMessage::MatchReward, 101).empty());
  EXPECT_EQ(Toasts(), std::vector<std::string>{ServerResultText(eKVTMessage::MatchReward, 101)});
  // One toast was already in the trace when the screen was told, so the user is told why before
  // the screen is left.
  EXPECT_EQ(screen->calls, std::vector<std::string>{"failed after 1 toasts"});
  // A refused reward stores no club.
  EXPECT_EQ(ClubName(), "Test Club");
}

// ---- opponent searches

TEST_F(MatchReplies, OpponentSearchesTellTheSearchPopupBeforeTheResult) {
  struct Case {
    std::string kind;
    eKVTPanel screen;
    int result;
    int param;
    std::vector<std::string> handed;
  };
  const std::string full = "stats 2 club Opponent FC players 2";
  // A result other than 0 hands the screen nothing. For the infinity search the reply's parameter
  // also decides: 1 and 2 hand over stats, club and players, while 0 and 3 on either side of them
  // hand over the stats alone. The league search hands over everything with parameter 0.
  const std::vector<Case> cases = {
      {"LeagueMatchTeamSearch", eKVTPanel::MatchWorldRaking, 0, 0, {full}},
      {"LeagueMatchTeamSearch", eKVTPanel::MatchWorldRaking, 2, 0, {}},
      {"InfinityMatchTeamInfo", eKVTPanel::MatchInfinity, 0, 1, {full}},
      {"InfinityMatchTeamInfo", eKVTPanel::MatchInfinity, 0, 2, {full}},
      {"InfinityMatchTeamInfo", eKVTPanel::MatchInfinity, 0, 0, {"stats 2"}},
      {"InfinityMatchTeamInfo", eKVTPanel::MatchInfinity, 0, 3, {"stats 2"}},
      {"InfinityMatchTeamInfo", eKVTPanel::MatchInfinity, 4, 1, {}},
  };
  // The same full opponent is sent in every case, the refused ones included, so a missing club or
  // player list comes from the result or the parameter and not from the data.
  const json opponent = {{"ClubInfo", rows::Club(5301, "Opponent FC")},
                         {"PlayerList", rows::Rows({rows::Player(6001), rows::Player(6002)})},
                         {"MatchAddStatsList", rows::Rows({rows::Row(10), rows::Row(10)})}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind + " result " + std::to_string(c.result) + " param " + std::to_string(c.param));
    auto* popup = InstallCtrl<FindOpponentRecorder>(eCtrl::PopupFindOpponent);
    // The two screens have unrelated recorder types, so only the address of the list is kept. It
    // points into the panel installed for this case.
    std::vector<std::string>* handed = nullptr;
    if (c.screen == eKVTPanel::MatchWorldRaking) {
      handed = &InstallPanel<RankingRecorder>(c.screen)->calls;
    } else {
      handed = &InstallPanel<InfinityRecorder>(c.screen)->calls;
    }
    AnswerWith(c.kind, c.result, c.param, opponent.dump());
    trace.clear();
    Send(c.kind, [&] {
      if (c.kind == "LeagueMatchTeamSearch") {
        ws()->RequestWebServerLeagueMatchTeamSearch();
      } else {
        ws()->RequestWebServerInfinityMatchTeamInfo(205);
      }
    });
    // The popup receives the code in every case, a refusal such as 2 or 4 included, and just once.
    EXPECT_EQ(popup->results, std::vector<int32_t>{c.result});
    EXPECT_EQ(*handed, c.handed);
  }
}

// ---- mode screens

TEST_F(MatchReplies, WorldRankingInfoAndHistoryReachTheScreenShownOrNotTheRankersOnlyWhenShown) {
  for (const bool shown : {false, true}) {
    SCOPED_TRACE(shown);
    auto* screen = InstallPanel<RankingRecorder>(eKVTPanel::MatchWorldRaking, shown);
    // Makes another screen the current one, so that the ranking screen is installed but not shown.
    if (!shown) pm()->SetCurPanel(eKVTPanel::Home);
    // Lets the change of screen take effect before the replies arrive, since the ranker list
    // depends on it.
    tw.RunFrames(2);
    Send("LeagueInfo", [&] { ws()->RequestWebServerLeagueInfo(); });
    Send("LeagueHistory", [&] { ws()->RequestWebServerLeagueHistory(); });
    Send("LeagueRankerList", [&] { ws()->RequestWebServerLeagueRankerList(0); });
    // The lines follow the order of the requests. The ranker list is asked for last, so it is
    // simply added at the end when the screen is shown.
    std::vector<std::string> expected = {"info 2", "history 1"};
    if (shown) expected.push_back("rankers 2");
    EXPECT_EQ(screen->calls, expected);
  }
}

TEST_F(MatchReplies, LeagueClubTablesTakeTheGroupCountOnlyFromTheOtherLeagueReply) {
  auto* screen = InstallPanel<TQLeagueRecorder>(eKVTPanel::MatchTalvoLeague);
  Send("TQLeagueClubList", [&] { ws()->RequestWebServerTQLeagueClubList(3, 12, 5); });
  Send("TQLeagueOtherLeagueInfo", [&] { ws()->RequestWebServerTQLeagueOtherLeagueInfo(6, 4); });
  // The 5 is not taken from the caller: the first request passes a 5 and gives 0 groups, the
  // second passes 6 and 4 and gives 5.
  EXPECT_EQ(screen->calls, (std::vector<std::string>{"clubs 1 groups 0", "clubs 1 groups 5"}));
}

TEST_F(MatchReplies, TournamentJoinTellsTheScreenBeforeTheClubIsReplaced) {
  auto* screen = InstallPanel<TournamentRecorder>(eKVTPanel::MatchTournament);
  Send("TournamentJoin", [&] { ws()->RequestWebServerTournamentJoin(eKVTTournamentType::Tournament512); });
  // The screen still sees the old club during its call, and the next line finds the new one
  // afterwards. Swapping the two steps would change the recorded name.
  EXPECT_EQ(screen->calls, std::vector<std::string>{"join 0 while the club is Test Club"});
  EXPECT_EQ(ClubName(), "Club In Tournament");
}

TEST_F(MatchReplies, SeasonHistoriesReachTheHistoryControlOfTheShownClubScreen) {
  auto* clubScreen = InstallPanel<KVTPanel>(eKVTPanel::ClubManage);
  // The recorder is placed below the club screen, where the season replies look for their receiver
  // while that screen is shown.
  auto* history = InstallBelow<HistoryRecorder>(clubScreen, "History");
  Send("LeagueSeasonHistory", [&] { ws()->RequestWebServerWorldRankingSeasonHistory(); });
  Send("TQLeagueSeasonHistory", [&] { ws()->RequestWebServerTQLeagueSeasonHistory(); });
  // Leaves the club screen, so the third reply finds no shown receiver. The expected list
  // therefore has one league line although two such replies came.
  pm()->SetCurPanel(eKVTPanel::Home);
  tw.RunFrames(2);
  Send("TQLeagueSeasonHistory", [&] { ws()->RequestWebServerTQLeagueSeasonHistory(); });
  EXPECT_EQ(history->calls, (std::vector<std::string>{"world 1", "league 1"}));
}

// Unlike a refused match reward, this refusal raises no toast.
TEST_F(MatchReplies, RefusedFriendlyMatchTeamInfoShowsNothing) {
  AnswerWith("FriendlyMatchTeamInfo", 4, 0);
  Send("FriendlyMatchTeamInfo", [&] { ws()->RequestWebServerFriendlyMatchTeamInfo(3131); });
  EXPECT_TRUE(Toasts().empty());
}

// ---- follow-up requests

TEST_F(MatchReplies, RepliesThatAskAgainSendTheirFollowUps) {
  struct Case {
    std::string kind;
    // Each case brings its own call, since the requests differ in their arguments.
    std::function<void(KVTWebServer&)> send;
    std::vector<std::string> sent;
    std::u16string toastCategory;  // a string-table toast: (category, key)
    std::u16string toastKey;
  };
  // `sent` lists the request itself first and then its follow-ups in order. LeagueJoin is the only
  // case with two follow-ups and the only one with a toast.
  const std::vector<Case> cases = {
      {"ArcadeMissionComplete", [](KVTWebServer& w) { w.RequestWebServerArcadeMissionComplete(5002, 3); },
       {"ArcadeMissionComplete", "ArcadeInfo"}, u"", u""},
      {"UsingAutoMatch", [](KVTWebServer& w) { w.RequestWebServerUsingAutoMatch(); },
       {"UsingAutoMatch", "InventoryItemList"}, u"", u""},
      {"InfinityAreaJoin", [](KVTWebServer& w) { w.RequestWebServerInfinityAreaJoin(204); },
       {"InfinityAreaJoin", "InfinityInfo"}, u"", u""},
      {"LeagueJoin", [](KVTWebServer& w) { w.RequestWebServerLeagueJoin(); }, {"LeagueJoin", "LeagueInfo", "LeagueRankerList"}, u"tour",
       u"register2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    // Removes the lines of the case before, so a toast from one case cannot be counted in the
    // next.
    trace.clear();
    Send(c.kind, [&] { c.send(*ws()); });
    EXPECT_EQ(SentSinceSend(), c.sent);
    std::vector<std::string> toasts;
    // An empty key means that no toast is expected at all. Otherwise the text is looked up in the
    // string table, so the test does not depend on its wording.
    if (!c.toastKey.empty()) toasts.push_back(Utf8(dm()->GetString(c.toastCategory, c.toastKey)));
    EXPECT_EQ(Toasts(), toasts);
  }
  // The follow-up to UsingAutoMatch names one item, 102, although the caller passed no id. Among
  // these cases only that one asks for the inventory, so the last request received is its own.
  EXPECT_EQ(server.Received("InventoryItemList").back().data, R"({"InventoryItemID":102})");
}

}  // namespace
}  // namespace kvt::test
