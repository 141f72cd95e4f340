// The friends screen against the local game server: the friend limit and last-connection
// rules, the tabs and their lists, the row states and buttons, gifts one at a time, the
// friendly match from its confirmation to the live match, and the results of friend operations.
#include <nlohmann/json.hpp>

#include <algorithm>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "data/KVTGlobal.h"
#include "engine/ui/ToggleSwitch.h"
#include "localserver/CatalogueRows.h"
#include "platform/KVTGPGSManager.h"
#include "social/FriendsFixture.h"
#include "social/KVTSocialRegistry.h"
#include "social/friends/KVTCtrlItemFriend.h"
#include "social/friends/KVTPanelFriend.h"

namespace kvt::test {
namespace {

using engine::text::Format;

// A field of a request's data, as text.
std::string FieldOf(const ServerRequest& r, const std::string& field) {
  // A body that is absent or fails to parse ends as "<missing>", because the parser is told not to
  // throw and its discarded value is no object. Strings come back without quotes and other values
  // as their JSON text, so an id sent as 71 or as "71" reads the same.
  const nlohmann::json data = nlohmann::json::parse(r.data.value_or("{}"), nullptr, false);
  if (!data.is_object() || !data.contains(field)) return "<missing>";
  return data[field].is_string() ? data[field].get<std::string>() : data[field].dump();
}

// ---- rules ----

TEST(FriendRules, LimitByClubLevel) {
  // From level 1 the limits fit 30 + level / 5 in whole numbers, held at 50: level 99 gives 30 +
  // 19 = 49, while 100 and 150 both give 50. Level 0 is the exception with 29. The cases sit on
  // both sides of a step, so an off-by-one shows.
  const std::vector<std::pair<int, int>> cases = {{0, 29}, {1, 30}, {4, 30}, {5, 31}, {99, 49}, {100, 50}, {150, 50}};
  for (auto [level, limit] : cases) EXPECT_EQ(KVTGlobal::GetFriendMaxCount(level), limit) << "level " << level;
}

TEST(FriendRules, LastConnectionSteps) {
  struct Case {
    int seconds, step, value;
  };
  const int day = 86400;
  // Step 1 counts minutes (660 / 60 = 11), step 2 hours (86399 / 3600 = 23) and step 3 days. Step
  // 0 lasts until 659 s, just short of 11 minutes. From three days on the step is 4 and the value
  // stays 3, so ten days read the same as three.
  const std::vector<Case> cases = {{659, 0, 0},         {660, 1, 11},        {3599, 1, 59},       {3600, 2, 1},
                                   {day - 1, 2, 23},    {day, 3, 1},         {2 * day, 3, 2},     {3 * day, 4, 3},
                                   {10 * day, 4, 3}};
  for (const Case& c : cases) {
    const KVTCtrlItemFriend::sLastConn last = KVTCtrlItemFriend::LastConnection(c.seconds);
    EXPECT_EQ(last.step, c.step) << c.seconds << " s";
    // At step 0 the value in the table is only a filler, so it is not compared.
    if (c.step != 0) {
      EXPECT_EQ(last.value, c.value) << c.seconds << " s";
    }
  }
}

// ---- the screen ----

class Friends : public FriendsFixture {
 protected:
  static constexpr int kMyClub = 1234;

  void SetUp() override {
    kvt::social::Register();
    // The last argument is the club level behind the count texts in the tests below: level 10
    // allows 30 + 10 / 5 = 32 friends, hence "2/32" and "1/32".
    Ready(50, 50, 10);
    // Gives the player's own club a known id, so that a test can try to add that very club as a
    // friend.
    club()->m_cMyClubInfo.SetInt(eKVTMSGClubInfo::ID, kMyClub);
  }

  KVTPanelFriend* screen() { return friends(); }

  // Opens the screen from another one and waits for the friend list.
  void Open() {
    pm()->SetCurPanel(eKVTPanel::Friend);
    // Waits for one list request more than the server has counted so far, so a second opening in
    // the same test is not satisfied by the first one's request. The answer for FriendList has to
    // be set before Open is called. A failed ASSERT leaves only this helper, not the test that
    // called it.
    ASSERT_TRUE(RunUntilReceived("FriendList", server.Count("FriendList") + 1));
    ASSERT_TRUE(RunUntilIdle());
    tw.RunFrames(2);
  }
  // Most tests use the result without a null check, so the id should be one of the rows the server
  // was told to answer with.
  KVTCtrlItemFriend* RowItem(int id) { return screen()->FindRow(id); }
  bool Shown(const engine::Ref<Kavetor::KVTButtonMessage>& b) { return b->sceneObject()->IsActive(); }
  std::u16string CountText() { return screen()->m_lblCount->text; }
};

// Alpha can still be sent a gift and Beta cannot (trophy 1 and 0); one giftable row is enough to
// enable the send-all button.
TEST_F(Friends, OpeningShowsTheFriendsWithTheCountAgainstTheLimit) {
  AnswerList(eKVTMessage::FriendList, nlohmann::json::array({Friend(11, "Alpha", 10, 1), Friend(12, "Beta", 10, 0)}));
  Open();
  // The outer parentheses keep the comma between the two names from splitting the macro's
  // arguments. Lists of a single name do without them.
  EXPECT_EQ(RowNames(0), (std::vector<std::string>{"11", "12"}));
  EXPECT_EQ(CountText(), u"2/32");  // level 10
  EXPECT_TRUE(screen()->m_btnSendAll->isEnabled());
  EXPECT_EQ(RowItem(11)->GetItemName(), u"Alpha");
  // The 12 is the friend's own level, from column 3 of the fixture's row, and not the player's
  // level 10. The record checked next comes from columns 14 to 16, which hold 3, 2 and 1.
  EXPECT_EQ(RowItem(11)->m_lblClubLevel->text, u"[030303]Lv.[-]12");
  EXPECT_EQ(RowItem(11)->m_lblState->text, Format(dm()->GetString(u"league", u"result"), 3, 2, 1));
  EXPECT_TRUE(Toasts().empty());
}

TEST_F(Friends, RowStates) {
  struct Case {
    int state;
    bool add, detail, cancel, accept, reject, gift, match;
  };
  // State 0 offers adding, 10 is a friend with gift and match, 20 a request sent that can be
  // cancelled, and 30 a request received that can be accepted or rejected. Details are open in all
  // four.
  const std::vector<Case> cases = {{0, true, true, false, false, false, false, false},
                                   {10, false, true, false, false, false, true, true},
                                   {20, false, true, true, false, false, false, false},
                                   {30, false, true, false, true, true, false, false}};
  AnswerList(eKVTMessage::FriendList, nlohmann::json::array());
  Open();
  for (const Case& c : cases) {
    // The row is built directly under an object of its own instead of arriving through the list,
    // so the empty friend list opened above is enough and each state gets a fresh row.
    KVTCtrlItemFriend* row = KVTCtrlItemFriend::Build(tw->CreateObject("Rows"), screen()->sceneObject());
    row->SetData(CFriend(nlohmann::json{{"FriendList", nlohmann::json::array({Friend(77, "Gamma", c.state)})}}, 0));
    SCOPED_TRACE("state " + std::to_string(c.state));
    EXPECT_EQ(Shown(row->m_btnAdd), c.add);
    EXPECT_EQ(Shown(row->m_btnDetail), c.detail);
    EXPECT_EQ(Shown(row->m_btnCancel), c.cancel);
    EXPECT_EQ(Shown(row->m_btnAccept), c.accept);
    EXPECT_EQ(Shown(row->m_btnReject), c.reject);
    EXPECT_EQ(Shown(row->m_btnTrophy), c.gift);
    EXPECT_EQ(Shown(row->m_btnMatch), c.match);
    // The button carries the club id in every state, even where it is hidden.
    EXPECT_EQ(row->m_btnMatch->parameter, 77);
    // State 20 shows the request text, 30 the date from column 7, and 0 nothing. For state 10 the
    // row's own text is taken, so the comparison says nothing about it; the opening test checks
    // that label as the league record.
    const std::u16string label = c.state == 20   ? Format(u"[ee1c3a]{0}[-]", dm()->GetString(u"friend", u"request"))
                                 : c.state == 30 ? u"2026-12-27"
                                 : c.state == 0  ? u""
                                                 : row->m_lblState->text;
    EXPECT_EQ(row->m_lblState->text, label);
  }
}

TEST_F(Friends, AStateOutsideTheTableLeavesTheTemplateAsItWas) {
  // State 15 is none of 0, 10, 20 and 30. The row must still be built, named, given its id and
  // counted, which is why the count is 2 and not 1. Which buttons it shows is not checked.
  AnswerList(eKVTMessage::FriendList, nlohmann::json::array({Friend(21, "Odd", 15), Friend(23, "Ok", 10)}));
  Open();
  EXPECT_EQ(RowNames(0), (std::vector<std::string>{"21", "23"}));
  KVTCtrlItemFriend* odd = RowItem(21);
  ASSERT_NE(odd, nullptr);
  EXPECT_EQ(odd->m_btnAdd->parameter, 21);
  EXPECT_EQ(odd->GetItemName(), u"Odd");
  EXPECT_EQ(CountText(), u"2/32");
}

TEST_F(Friends, AShortRowIsLeftOutAndTheGoodRowsAreShown) {
  struct Case {
    const char* what;
    nlohmann::json bad;
  };
  // Each bad row stands between two good ones, so the test also shows that filling goes on after
  // the row that was skipped.
  const std::vector<Case> cases = {{"short row", nlohmann::json::array({"22", "Short"})},
                                   {"row not an array", "22"},
                                   {"empty row", nlohmann::json::array()}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    AnswerList(eKVTMessage::FriendList, nlohmann::json::array({Friend(24, "Fine", 10), c.bad, Friend(25, "Also", 10)}));
    // Created before Open, since the message is written while the list reply is being turned into
    // rows, and anew for each case so that an earlier message cannot satisfy the check.
    LogCapture log;
    Open();
    EXPECT_EQ(RowNames(0), (std::vector<std::string>{"24", "25"}));
    EXPECT_EQ(CountText(), u"2/32");
    EXPECT_TRUE(log.Contains("row is left out")) << log.Dump();
    // Leaves the screen, because Open needs a change of panel to make the screen ask for its list
    // again.
    pm()->SetCurPanel(eKVTPanel::Home);
    ASSERT_TRUE(RunUntilIdle());
    tw.RunFrames(2);
  }
}

TEST_F(Friends, ThirtyFriendsReportTheAchievementTwentyNineDoNot) {
  // The achievement is read back from the manager's list, so the manager has to exist, and have
  // had a frame, before the screen opens.
  tw.world().Build([&] { tw->CreateObject(KVTGPGSManager::kTypeName)->AddComponent<KVTGPGSManager>(); });
  tw.RunFrame();
  for (auto [rows, reported] : {std::pair{29, false}, std::pair{30, true}}) {
    SCOPED_TRACE(std::to_string(rows) + " friends");
    // The same manager serves both passes, so its list is emptied to keep one pass from showing up
    // in the other.
    KVTGPGSManager::inst()->m_listCompleted.clear();
    nlohmann::json list = nlohmann::json::array();
    for (int i = 0; i < rows; ++i) list.push_back(Friend(300 + i, "F" + std::to_string(i), 10));
    AnswerList(eKVTMessage::FriendList, list);
    Open();
    // Stops here if rows are missing; otherwise the 29 case could pass merely because the list was
    // not filled.
    ASSERT_EQ(static_cast<int>(RowNames(0).size()), rows);
    const auto& done = KVTGPGSManager::inst()->m_listCompleted;
    EXPECT_EQ(std::count(done.begin(), done.end(), eKVTGPGSAchievement::Achievement5) > 0, reported);
    pm()->SetCurPanel(eKVTPanel::Home);
    ASSERT_TRUE(RunUntilIdle());
    tw.RunFrames(2);
  }
}

TEST_F(Friends, AGiftReplyAfterATabSwitchLeavesTheNewTabsListWhole) {
  AnswerList(eKVTMessage::FriendList, nlohmann::json::array({Friend(131, "Giftee", 10, 1)}));
  AnswerList(eKVTMessage::FriendReceiveList, nlohmann::json::array({Friend(132, "Asker", 30), Friend(133, "Other", 30)}));
  Answer(eKVTMessage::FriendTrophy, nlohmann::json{});
  Open();
  // Taken after Open, so the opening's own request is already in the number and any later
  // difference would be a refresh set off by the gift.
  const size_t lists = server.Count("FriendList");
  // No frame runs between this click and the tab change, so the gift's reply is handled with tab 1
  // already in front.
  screen()->OnClickFriendTrophy(131);
  screen()->OnClickTab(1);  // before the gift's reply
  Settle();
  ASSERT_EQ(server.Count("FriendTrophy"), 1u);
  EXPECT_EQ(RowNames(1), (std::vector<std::string>{"132", "133"}));
  EXPECT_EQ(server.Count("FriendList"), lists);  // no refresh of a tab no longer shown
  EXPECT_FALSE(screen()->m_bJustPropertyChanged);
  // Back on the friends tab, its list is filled whole again.
  screen()->OnClickTab(0);
  Settle();
  EXPECT_EQ(RowNames(0), std::vector<std::string>{"131"});
  EXPECT_EQ(CountText(), u"1/32");
}

TEST_F(Friends, RematchMarkAndGiftButton) {
  // The last two numbers are the trophy and match columns. Row 31 has a gift to send and a first
  // match; row 32 has no gift left, and its match value 2 marks a rematch.
  AnswerList(eKVTMessage::FriendList, nlohmann::json::array({Friend(31, "Plain", 10, 1, 1), Friend(32, "Again", 10, 0, 2)}));
  Open();
  EXPECT_FALSE(RowItem(31)->m_bIsReMatch);
  EXPECT_FALSE(RowItem(31)->m_btnMatch->sceneObject()->FindChild("lblState")->IsActive());
  EXPECT_TRUE(RowItem(32)->m_bIsReMatch);
  EXPECT_TRUE(RowItem(32)->m_btnMatch->sceneObject()->FindChild("lblState")->IsActive());
  EXPECT_TRUE(RowItem(31)->CanSendTrophy());
  EXPECT_FALSE(RowItem(32)->CanSendTrophy());
}

TEST_F(Friends, FriendlyMatchConfirmationAndPoints) {
  struct Case {
    int match;  // the row's Match column
    int matchPoints;
    int cost;
    bool sent;
  };
  // A plain match costs 1 point and a rematch 5. Both prices are tried one point short and with
  // exactly enough: 0 and 1 for the first, 4 and 5 for the second.
  const std::vector<Case> cases = {{1, 0, 1, false}, {2, 4, 5, false}, {2, 5, 5, true}, {1, 1, 1, true}};
  AnswerList(eKVTMessage::FriendList, nlohmann::json::array({Friend(41, "Plain", 10, 1, 1), Friend(42, "Again", 10, 1, 2)}));
  // With the request refused no live match takes over, so the loop can go on using the friends
  // screen after a match was sent.
  Answer(eKVTMessage::FriendMatch, {{"MatchAddStatsList", nlohmann::json::array()}}, 0, 1);  // refused: no match
  Open();
  size_t matches = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE("match " + std::to_string(c.match) + ", points " + std::to_string(c.matchPoints));
    SetPoints(c.matchPoints, 50);
    dm()->ClearCheckingMacroRecord();
    trace.clear();
    screen()->OnClickFriendMatch(c.match == 1 ? 41 : 42);
    tw.RunFrames(2);
    EXPECT_EQ(Popups(), std::vector<std::string>{Popup(1, Format(PopupMsg(u"startMatch"), c.cost, 0))});
    trace.clear();
    // Only the popup's handle is passed, so the screen itself must remember which club was
    // clicked. The points are checked here, after the confirmation, and not when the popup opens.
    screen()->OnPopupOK(KVTPanelFriend::kHandleMatch);
    if (c.sent) {
      ++matches;
      ASSERT_TRUE(RunUntilReceived("FriendMatch", matches));
      EXPECT_EQ(Sent("FriendMatch", "MatchClubID"), c.match == 1 ? "41" : "42");
      Settle();
    } else {
      EXPECT_EQ(Popups(), std::vector<std::string>{Popup(103, PopupMsg(u"notEnoughMP"))});
      // Gives a request sent by mistake time to reach the server before the count is compared.
      tw.RunFrames(5);
      ASSERT_TRUE(RunUntilIdle());
      EXPECT_EQ(server.Count("FriendMatch"), matches);
    }
  }
}

TEST_F(Friends, AFriendlyMatchReplyStartsTheLiveMatchAsFriendly) {
  AnswerList(eKVTMessage::FriendList, nlohmann::json::array({Friend(51, "Rival", 10)}));
  // Unlike the refused reply in the test before, this one carries the rival's club and players,
  // and the live match starts from it without a further click.
  Answer(eKVTMessage::FriendMatch, {{"MatchAddStatsList", nlohmann::json::array()},
                                    {"ClubInfo", nlohmann::json::parse(ClubInfoRow("Rival", 51))},
                                    {"PlayerList", nlohmann::json::parse(PlayerRows({901, 902}))}});
  Open();
  LogCapture log;
  screen()->OnClickFriendMatch(51);
  tw.RunFrames(2);
  screen()->OnPopupOK(KVTPanelFriend::kHandleMatch);
  ASSERT_TRUE(RunUntilReceived("MatchStart", 1)) << log.Dump();
  EXPECT_EQ(Sent("MatchStart", "MatchType"), "2");
  ASSERT_TRUE(RunUntilReceived("MissionTutorialClear", 1));
  EXPECT_EQ(Sent("MissionTutorialClear", "MissionTutorialClearID"), "5019");
  ASSERT_TRUE(RunUntilIdle());
  // The reply has started a live match, which is ended here so that it does not run on past the
  // test.
  KVTLiveManager::inst()->EndLiveMode();
}

TEST_F(Friends, AddingTheOwnClubOrNoClubSendsNothing) {
  AnswerList(eKVTMessage::FriendList, nlohmann::json::array());
  Open();
  // Covers the own club, zero and a negative id. The frames afterwards let any request go out, so
  // the count of 0 means something.
  for (int id : {kMyClub, 0, -3}) screen()->OnClickFriendAdd(id);
  tw.RunFrames(5);
  ASSERT_TRUE(RunUntilIdle());
  EXPECT_EQ(server.Count("FriendAdd"), 0u);
}

TEST_F(Friends, SendAllWithNoGiftableRowKeepsTheButtonDisabled) {
  AnswerList(eKVTMessage::FriendList, nlohmann::json::array({Friend(61, "A", 10, 0), Friend(62, "B", 10, 0)}));
  Open();
  EXPECT_FALSE(screen()->m_btnSendAll->isEnabled());
  // Calls the handler directly, past the disabled button, so the handler itself has to cope with
  // finding no row to send to.
  screen()->OnClickSendAll();
  tw.RunFrames(5);
  ASSERT_TRUE(RunUntilIdle());
  EXPECT_EQ(server.Count("FriendTrophy"), 0u);
  EXPECT_FALSE(screen()->m_btnSendAll->isEnabled());
}

TEST_F(Friends, SendAllSendsOneGiftAfterAnotherAndRefreshesTheRowsInPlace) {
  // The server's friend list: a gift sent makes that friend's gift unavailable.
  auto sent = std::make_shared<std::vector<std::string>>();
  // The handlers share ownership of the list and the lock, so both live as long as the server
  // keeps the handlers. The lock covers the case that gift and list requests are answered on
  // different threads.
  auto mutex = std::make_shared<std::mutex>();
  server.Answer("FriendTrophy", [sent, mutex](const ServerRequest& r) {
    std::lock_guard<std::mutex> lock(*mutex);
    sent->push_back(FieldOf(r, "TrophyClubID"));
    return ServerReply::Json(TestGameServer::Envelope(32000000));
  });
  server.Answer("FriendList", [sent, mutex](const ServerRequest&) {
    std::lock_guard<std::mutex> lock(*mutex);
    // Gives 1 until the id has been sent and 0 afterwards. The gift column for 71 to 74 starts as
    // 1, 0, 1, 1, becomes 0, 0, 1, 1 after the first gift and ends as four zeros, which is what
    // stops the chain.
    auto gift = [&](int id) { return std::find(sent->begin(), sent->end(), std::to_string(id)) == sent->end() ? 1 : 0; };
    const nlohmann::json rows = nlohmann::json::array(
        {Friend(71, "A", 10, gift(71)), Friend(72, "B", 10, 0), Friend(73, "C", 10, gift(73)), Friend(74, "D", 10, gift(74))});
    return ServerReply::Json(TestGameServer::Envelope(22000000, 0, 0, nlohmann::json({{"FriendList", rows}}).dump()));
  });
  Open();
  engine::SceneObject* first = list(0)->GetListItem(71);
  EXPECT_TRUE(screen()->m_btnSendAll->isEnabled());
  screen()->OnClickSendAll();
  // The button goes off with the click itself, before any reply, so a second press cannot start
  // another chain.
  EXPECT_FALSE(screen()->m_btnSendAll->isEnabled());
  ASSERT_TRUE(RunUntil([&] { return server.Count("FriendTrophy") >= 3 && KVTWebServer::IsValidRequest(); }))
      << server.Count("FriendTrophy") << " gifts, " << server.Count("FriendList") << " lists";
  Settle();
  std::vector<std::string> ids;
  for (const ServerRequest& r : server.Received("FriendTrophy"))
    ids.push_back(FieldOf(r, "TrophyClubID"));
  EXPECT_EQ(ids, (std::vector<std::string>{"71", "73", "74"}));
  // Each gift went out after the reply of the one before, whose friend list refresh follows it.
  std::vector<std::string> order;
  for (const ServerRequest& r : server.Received())
    if (r.kind == "FriendTrophy" || r.kind == "FriendList") order.push_back(r.kind);
  // One list from the opening and one after each of the three gifts make four lists among seven
  // requests. Two gifts in a row would mean that a gift did not wait for the refresh before it.
  EXPECT_EQ(order, (std::vector<std::string>{"FriendList", "FriendTrophy", "FriendList", "FriendTrophy", "FriendList",
                                             "FriendTrophy", "FriendList"}));
  EXPECT_EQ(list(0)->GetListItem(71), first);  // the same row, filled again
  EXPECT_FALSE(RowItem(71)->CanSendTrophy());
  EXPECT_FALSE(RowItem(74)->CanSendTrophy());
  EXPECT_FALSE(screen()->m_btnSendAll->isEnabled());
}

TEST_F(Friends, ARefusedGiftReleasesSendAll) {
  AnswerList(eKVTMessage::FriendList, nlohmann::json::array({Friend(81, "A", 10, 1), Friend(82, "B", 10, 1)}));
  // Both gifts are refused, yet the second must still go out: 82 as the latest club id shows that
  // the chain moved past 81.
  Answer(eKVTMessage::FriendTrophy, nlohmann::json{}, 0, 1);
  Open();
  screen()->OnClickSendAll();
  ASSERT_TRUE(RunUntil([&] { return server.Count("FriendTrophy") >= 2 && KVTWebServer::IsValidRequest(); }));
  Settle();
  EXPECT_EQ(Sent("FriendTrophy", "TrophyClubID"), "82");
  EXPECT_TRUE(screen()->bTrophyResult);
}

TEST_F(Friends, ALostGiftReplyReleasesSendAll) {
  AnswerList(eKVTMessage::FriendList, nlohmann::json::array({Friend(83, "A", 10, 1), Friend(84, "B", 10, 1)}));
  // The first gift's connection is closed without a reply and the second gets a normal one. The
  // wait below therefore ends only if a lost reply does not hold up the chain.
  server.AnswerSequence("FriendTrophy", {ServerReply::Close(), ServerReply::Json(TestGameServer::Envelope(32000000))});
  Open();
  screen()->OnClickSendAll();
  ASSERT_TRUE(RunScaled(60, 1.0, [&] { return server.Count("FriendTrophy") >= 2; }));
  EXPECT_EQ(Sent("FriendTrophy", "TrophyClubID"), "84");
}

TEST_F(Friends, TheAddReplyOnAnotherScreenShowsOnlyTheToast) {
  Answer(eKVTMessage::FriendAdd, nlohmann::json{});
  pm()->SetCurPanel(eKVTPanel::Home);
  tw.RunFrames(2);
  trace.clear();
  // Sent straight through the web server object, as the friends screen is not the one in front. On
  // that screen the same reply also reports tutorial step 5017, which must not happen here.
  ws()->RequestWebServerFriendAdd(99);
  ASSERT_TRUE(RunUntilReceived("FriendAdd", 1));
  Settle();
  EXPECT_EQ(Toasts(), std::vector<std::string>{Utf8(dm()->GetClientMessage(23))});
  EXPECT_EQ(server.Count("MissionTutorialClear"), 0u);
}

TEST_F(Friends, ADeleteRemovesTheRowAndTheCountFollows) {
  AnswerList(eKVTMessage::FriendList, nlohmann::json::array({Friend(91, "Gone", 10, 1), Friend(92, "Stays", 10, 0)}));
  Answer(eKVTMessage::FriendDelete, nlohmann::json{});
  Open();
  // Deleting takes no id and works on the club whose details were opened, so this click and its
  // reply have to come first.
  screen()->OnClickFriendDetails(91);
  ASSERT_TRUE(RunUntilReceived("ChatClubInfo", 1));
  EXPECT_EQ(Sent("ChatClubInfo", "ChatClubName"), "Gone");
  Settle();
  trace.clear();
  screen()->OnClickFriendDel();
  EXPECT_EQ(Popups(), std::vector<std::string>{Popup(0, Format(PopupMsg(u"delete"), u"Gone"))});
  screen()->OnPopupOK(KVTPanelFriend::kHandleDelete);
  ASSERT_TRUE(RunUntilReceived("FriendDelete", 1));
  EXPECT_EQ(Sent("FriendDelete", "DeleteClubID"), "91");
  Settle();
  // The server's prepared list still holds 91 and would bring it back on a refresh, so the row
  // must have been removed on the screen itself.
  EXPECT_EQ(RowNames(0), std::vector<std::string>{"92"});
  EXPECT_EQ(CountText(), u"1/32");
  EXPECT_FALSE(screen()->m_btnSendAll->isEnabled());  // the only giftable row went
  EXPECT_EQ(Toasts(), std::vector<std::string>{Utf8(Format(ClientMsg(u"delete"), u"Gone"))});
}

TEST_F(Friends, AddTabSearchAndResults) {
  AnswerList(eKVTMessage::FriendList, nlohmann::json::array());
  AnswerList(eKVTMessage::FriendRecommend, nlohmann::json::array({Friend(101, "Near", 0)}));
  AnswerList(eKVTMessage::FriendSearch, nlohmann::json::array());
  Answer(eKVTMessage::FriendAdd, nlohmann::json{});
  Open();
  screen()->OnClickTab(2);
  ASSERT_TRUE(RunUntilReceived("FriendRecommend", 1));
  Settle();
  EXPECT_EQ(RowNames(2), std::vector<std::string>{"101"});
  trace.clear();
  screen()->OnClickFriendAdd(101);
  ASSERT_TRUE(RunUntilReceived("FriendAdd", 1));
  EXPECT_EQ(Sent("FriendAdd", "AddClubID"), "101");
  ASSERT_TRUE(RunUntilReceived("MissionTutorialClear", 1));
  EXPECT_EQ(Sent("MissionTutorialClear", "MissionTutorialClearID"), "5017");
  Settle();
  // The only recommended club has been asked, so its row leaves the tab.
  EXPECT_TRUE(RowNames(2).empty());
  EXPECT_EQ(Toasts(), std::vector<std::string>{Utf8(dm()->GetClientMessage(23))});

  // Search texts: one failing the name rules sends nothing, a good one is sent.
  screen()->m_input->SetValue(u"bad{name");
  screen()->OnClickFriendFind();
  screen()->m_input->SetValue(u"Good Club");
  screen()->OnClickFriendFind();
  ASSERT_TRUE(RunUntilReceived("FriendSearch", 1));
  EXPECT_EQ(Sent("FriendSearch", "SearchClubName"), "Good Club");
  // Drops anything the rejected text may have shown, before Settle sees the good search through,
  // so the toast checked below belongs to the empty result.
  trace.clear();
  Settle();
  EXPECT_EQ(server.Count("FriendSearch"), 1u);
  EXPECT_EQ(Toasts(), std::vector<std::string>{Utf8(ClientMsg(u"noResult"))});
}

TEST_F(Friends, ReceiveTabAcceptAndReject) {
  AnswerList(eKVTMessage::FriendList, nlohmann::json::array());
  AnswerList(eKVTMessage::FriendReceiveList, nlohmann::json::array({Friend(111, "Asker", 30), Friend(112, "Other", 30)}));
  Answer(eKVTMessage::FriendAccept, nlohmann::json{});
  Answer(eKVTMessage::FriendReject, nlohmann::json{});
  Open();
  screen()->OnClickTab(1);
  ASSERT_TRUE(RunUntilReceived("FriendReceiveList", 1));
  Settle();
  EXPECT_TRUE(RowNames(0).empty());  // the tab left was emptied
  trace.clear();
  // Accepting sends at once, while rejecting further down asks first and sends only after the
  // popup's OK.
  screen()->OnClickFriendAccept(111);
  ASSERT_TRUE(RunUntilReceived("FriendAccept", 1));
  EXPECT_EQ(Sent("FriendAccept", "AcceptClubID"), "111");
  Settle();
  EXPECT_EQ(RowNames(1), std::vector<std::string>{"112"});
  EXPECT_EQ(Toasts(), std::vector<std::string>{Utf8(Format(dm()->GetClientMessage(24), u"Asker"))});
  trace.clear();
  screen()->OnClickFriendReject(112);
  EXPECT_EQ(Popups(), std::vector<std::string>{Popup(6, PopupMsg(u"refuse"))});
  screen()->OnPopupOK(KVTPanelFriend::kHandleReject);
  ASSERT_TRUE(RunUntilReceived("FriendReject", 1));
  EXPECT_EQ(Sent("FriendReject", "RejectClubID"), "112");
  Settle();
  EXPECT_TRUE(RowNames(1).empty());
}

TEST_F(Friends, CancellingASentRequestAsksFirstAndTheToastComesEvenWithoutTheRow) {
  AnswerList(eKVTMessage::FriendList, nlohmann::json::array());
  AnswerList(eKVTMessage::FriendRecommend, nlohmann::json::array({Friend(121, "Asked", 20)}));
  Answer(eKVTMessage::FriendCancel, nlohmann::json{});
  Open();
  screen()->OnClickTab(2);
  ASSERT_TRUE(RunUntilReceived("FriendRecommend", 1));
  Settle();
  trace.clear();
  screen()->OnClickFriendCancel(121);
  // Cancelling borrows the delete question's text, but under popup number 4 and with its own
  // handle, which is what leads the OK to FriendCancel.
  EXPECT_EQ(Popups(), std::vector<std::string>{Popup(4, Format(PopupMsg(u"delete"), u"Asked"))});
  screen()->OnPopupOK(KVTPanelFriend::kHandleCancel);
  ASSERT_TRUE(RunUntilReceived("FriendCancel", 1));
  EXPECT_EQ(Sent("FriendCancel", "CancelClubID"), "121");
  Settle();
  EXPECT_TRUE(RowNames(2).empty());
  // The same result again, the row gone: the toast still shows.
  trace.clear();
  // Type 2 is the cancel result. It needs no row because its toast names no club, unlike the
  // accept and delete toasts.
  screen()->OnFriendResult(2, 0);
  EXPECT_EQ(Toasts(), std::vector<std::string>{Utf8(ClientMsg(u"cancel"))});
  // The other results without their row do nothing.
  trace.clear();
  for (int type : {0, 1, 3, 4}) screen()->OnFriendResult(type, 0);
  EXPECT_TRUE(Toasts().empty());
}

TEST_F(Friends, AGuidedEntryOpensItsTab) {
  AnswerList(eKVTMessage::FriendReceiveList, nlohmann::json::array());
  pm()->SetCurPanel(eKVTPanel::Home);
  tw.RunFrames(2);
  // Called from the home screen with no panel change by the test: the guide entry has to switch to
  // the friends screen and ask for tab 1's list itself.
  screen()->SetGuideEnter(1);
  ASSERT_TRUE(RunUntilReceived("FriendReceiveList", 1));
  EXPECT_EQ(pm()->GetCurPanel(), eKVTPanel::Friend);
  EXPECT_EQ(screen()->m_eCurTab, KVTPanelFriend::eTab::Receive);
  EXPECT_FALSE(screen()->m_bIsGuide);
  // The tab buttons are numbered from 1, so tab index 1 is "btnTab2". The first half guards
  // against no toggle being on, which would otherwise be a null dereference.
  EXPECT_TRUE(engine::ui::ToggleSwitch::FindOnInGroup(1) &&
              engine::ui::ToggleSwitch::FindOnInGroup(1)->sceneObject()->name() == "btnTab2");
}

}  // namespace
}  // namespace kvt::test
