// The reply dispatcher: the status popups, the result toasts, negative results, the records of
// MyClubTotalData and FriendList, failing records, replies that do not answer usably, and bad
// replies of every shape, through real HTTP against the local game server.
#include <nlohmann/json.hpp>

#include "ServerFixture.h"
#include "data/KVTGlobal.h"
#include "social/chat/KVTCtrlChat.h"

namespace kvt::test {
namespace {

using Strings = std::vector<std::string>;

// Feeds the client prepared replies and checks what they leave behind: club state, popups, toasts,
// log lines and the request slot. A test sets the reply for a kind, sends the request that draws
// it, runs frames until the client settles and then compares. Tables of cases share one running
// client, so the loops clear the trace or take fresh counts before each case; otherwise the
// traffic of one case would count for the next. The last two tests send nothing and call the
// log-text function and the kind table directly.
class Dispatcher : public ServerFixture {
 protected:
  // A FriendList reply with `rows` friends (17 columns each).
  static std::string FriendListReply(int rows) {
    nlohmann::json list = nlohmann::json::array();
    for (int i = 0; i < rows; ++i) {
      nlohmann::json row = nlohmann::json::array();
      // Only column 0 varies, holding 500 + i, so the second of two friends reads 501 and rows can
      // be told apart.
      for (int c = 0; c < 17; ++c) row.push_back(c == 0 ? std::to_string(500 + i) : "0");
      list.push_back(row);
    }
    return TestGameServer::Envelope(22000000, 0, 0, nlohmann::json({{"FriendList", list}}).dump());
  }
};

TEST_F(Dispatcher, MyClubTotalDataSetsTheKeyTheDailyValuesTheClubThePlayersAndThePricesThenHome) {
  // Logs in with five player cards. Their ids count up from 1000, so the card at index 4 is 1004.
  Login(5);
  EXPECT_EQ(Utf8(ws()->GetLoginKey()), server.LoginKey());
  EXPECT_EQ(club()->GetDailyCount(), server.DailyCount());
  EXPECT_EQ(club()->GetDailyReward(), 1);
  EXPECT_EQ(club()->GetMyClubID(), 1234);
  EXPECT_EQ(club()->m_cMyPlayerList.nCount, 5);
  EXPECT_EQ(club()->m_cMyPlayerList.cPlayer[4]->GetInt(eKVTMSGPlayer::ID), 1004);
  ASSERT_TRUE(club()->m_cPriceInfo.has_value());
  EXPECT_EQ(club()->m_cPriceInfo->GetInt(0), 100);
  EXPECT_EQ(pm()->GetCurPanel(), eKVTPanel::Home);
  EXPECT_FALSE(LoadingShown());
  // The home screen's switch follows in the screen manager's next step.
  tw.RunFrame();
  EXPECT_NE(pm()->GetEnablePanel(eKVTPanel::Home), nullptr);
}

TEST_F(Dispatcher, AFriendListReachesTheFriendsScreenOnlyWhileItIsShown) {
  Login();
  // A line of plain text stands before the JSON, and the friends must still be read from what
  // follows it.
  server.AnswerJson("FriendList", "Notice: slow query\n" + FriendListReply(2));
  FriendListRecorder* friends = ShowFriendScreen();
  ws()->RequestWebServerFriendList();
  ASSERT_TRUE(RunUntilIdle());
  ASSERT_EQ(friends->lists.size(), 1u);
  ASSERT_EQ(friends->lists[0].nCount, 2);
  EXPECT_EQ(friends->lists[0].cFriend[1].GetInt(eKVTMSGFriend::ClubID), 501);

  pm()->SetCurPanel(eKVTPanel::Home);
  tw.RunFrames(2);
  ws()->RequestWebServerFriendList();
  ASSERT_TRUE(RunUntilIdle());
  // The second reply has been handled by now, but Home is the current panel, so the recorder still
  // holds just the first list. The request count in the next check shows that the request itself
  // did go out.
  EXPECT_EQ(friends->lists.size(), 1u);
  EXPECT_EQ(server.Count("FriendList"), 2u);
}

TEST_F(Dispatcher, StatusClassesOpenTheirPopupAndFreeTheSlot) {
  struct Row {
    int code;
    std::u16string key;
    std::string look;
  } rows[] = {
      {10000, u"maintenance", "Maintenance"}, {20000, u"update", "Update"},     {30000, u"block", "Warning"},
      {40000, u"abnormal", "Warning"},        {50000, u"duplicate", "Warning"}, {60000, u"abnormalMsg", "Warning"},
  };
  for (const Row& row : rows) {
    trace.clear();
    server.AnswerJson("MyClubInfo", TestGameServer::Envelope(row.code));
    ws()->RequestWebServer(eKVTMessage::MyClubInfo);
    ASSERT_TRUE(RunUntil([&] { return !Popups().empty(); })) << row.code;
    std::u16string text = dm()->GetPopupMessage(row.key);
    // The text for 30000 is a template that takes the mail address; the other codes show their
    // text as stored.
    if (row.code == 30000) text = engine::text::Format(text, KVTGlobal::GetMailAddress());
    // Comparing the whole list also proves that there was just one popup. For code 20000 the entry
    // is "Update handle 20000: " followed by the text.
    EXPECT_EQ(Popups(), Strings{row.look + " handle " + std::to_string(row.code) + ": " + Utf8(text)});
    // The status answered the request in flight: the slot is free and the indicator closed.
    EXPECT_TRUE(KVTWebServer::IsValidRequest()) << row.code;
    EXPECT_FALSE(LoadingShown());
    EXPECT_TRUE(Toasts().empty());
  }
}

TEST_F(Dispatcher, OKOnAStatusPopupEndsTheApplication) {
  server.AnswerJson("MyClubInfo", TestGameServer::Envelope(50000));
  ws()->RequestWebServer(eKVTMessage::MyClubInfo);
  // The wait is for the popup and not for an idle client, because the button can be tapped only
  // while the popup is active.
  ASSERT_TRUE(RunUntil([&] { return cm()->IsActivePopup(); }));
  tw.RunFrames(2);
  ASSERT_TRUE(tw.Tap("ScreenRoot/KVTCtrlManager/PopupMsg/btnOK"));
  tw.RunFrame();
  EXPECT_TRUE(tw->app().HasQuit());
}

TEST_F(Dispatcher, APositiveResultShowsTheTextOfItsCodeAndANegativeOneIsOnlyLogged) {
  struct Row {
    int result;
    std::u16string toast;
  } rows[] = {
      {3, dm()->GetServerErrorMessage(25000003)},  // FriendAdd_FriendListFull
      {1, dm()->GetServerErrorMessage(25000001)},  // FriendAdd_StateCannotSendRequest
      {7, u""},                                    // a result without a text shows nothing
      {-1000000, u""},                             // "Server DB Error."
      {-4, u""},
  };
  // Guards the table: if the text for result 3 were missing, its row would expect no toast and
  // pass without testing anything.
  ASSERT_FALSE(rows[0].toast.empty());
  EXPECT_EQ(rows[0].toast, dm()->GetString(u"serverMsg", 33));
  Login();
  for (const Row& row : rows) {
    trace.clear();
    // The text is looked up under the envelope's code plus the result: 25000000 with result 3
    // gives 25000003, the code used in the first row.
    server.AnswerJson("FriendAdd", TestGameServer::Envelope(25000000, row.result));
    ws()->RequestWebServer(eKVTMessage::FriendAdd, {{u"AddClubID", 9}});
    ASSERT_TRUE(RunUntilIdle()) << row.result;
    tw.RunFrames(2);
    // An empty text in the row means no toast at all, not a toast with nothing in it.
    EXPECT_EQ(Toasts(), row.toast.empty() ? Strings{} : Strings{Utf8(row.toast)}) << row.result;
    EXPECT_TRUE(Popups().empty());
    EXPECT_FALSE(LoadingShown());
  }
}

// A MyClubTotalData reply with a record missing or a short row changes nothing of the club
// state, the daily values or the login key, and logs one line.
TEST_F(Dispatcher, AnUnreadableMyClubTotalDataLeavesTheClubStateAsItWas) {
  using Edit = void (*)(nlohmann::json&);
  // Each edit damages a single record of an otherwise whole reply: it removes the record, gives it
  // the wrong type or takes one column out. The PriceInfo cases must leave the key, the daily
  // values, the club and the players alone too, so nothing may be stored until all of these
  // records have been read.
  struct Row {
    const char* name;
    Edit edit;
  } rows[] = {
      {"no Daily", [](nlohmann::json& r) { r.erase("Daily"); }},
      {"short Daily", [](nlohmann::json& r) { r["Daily"].erase(3); }},
      {"no ClubInfo", [](nlohmann::json& r) { r.erase("ClubInfo"); }},
      {"short ClubInfo", [](nlohmann::json& r) { r["ClubInfo"].erase(68); }},
      {"no PlayerList", [](nlohmann::json& r) { r.erase("PlayerList"); }},
      {"PlayerList not rows", [](nlohmann::json& r) { r["PlayerList"] = nlohmann::json::object(); }},
      {"a short card", [](nlohmann::json& r) { r["PlayerList"][1].erase(82); }},
      {"no PriceInfo", [](nlohmann::json& r) { r.erase("PriceInfo"); }},
      {"short PriceInfo", [](nlohmann::json& r) { r["PriceInfo"].erase(8); }},
  };
  Login(5);
  // Key and daily count are remembered from the login, since their values come from the server and
  // aren't fixed in this test.
  const std::string key = Utf8(ws()->GetLoginKey());
  const int dailyCount = club()->GetDailyCount();
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // The reply differs from the logged-in state: club 777 against 1234, three players against
    // five, a first price of 5 against 100. A record stored before the failure was noticed would
    // therefore show up in the checks below.
    nlohmann::json reply = nlohmann::json::parse(server.TotalDataReply(3, 777));
    reply["Daily"][0] = "3";
    reply["Daily"][3] = std::string(64, 'k');
    reply["PriceInfo"][0] = "5";
    // The edit has to come after the assignments above. Writing reply["Daily"][0] once Daily was
    // erased would create the record again, and the case would no longer test a missing one.
    row.edit(reply);
    server.AnswerJson("MyClubTotalData", reply.dump());
    // Created inside the loop, so the count of one warning below covers this reply alone.
    const LogCapture log;
    ws()->RequestWebServerMyClubTotalData(777);
    ASSERT_TRUE(RunUntilIdle());
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1u) << log.Dump();
    EXPECT_TRUE(log.Contains("MyClubTotalData"));
    EXPECT_EQ(Utf8(ws()->GetLoginKey()), key);
    EXPECT_EQ(club()->GetDailyCount(), dailyCount);
    EXPECT_EQ(club()->GetMyClubID(), 1234);
    ASSERT_EQ(club()->m_cMyPlayerList.nCount, 5);
    EXPECT_EQ(club()->m_cMyPlayerList.cPlayer[4]->GetInt(eKVTMSGPlayer::ID), 1004);
    ASSERT_TRUE(club()->m_cPriceInfo.has_value());
    EXPECT_EQ(club()->m_cPriceInfo->GetInt(0), 100);
  }
  // The same reply read whole replaces everything.
  server.AnswerJson("MyClubTotalData", server.TotalDataReply(3, 777));
  ws()->RequestWebServerMyClubTotalData(777);
  ASSERT_TRUE(RunUntilIdle());
  EXPECT_EQ(club()->GetMyClubID(), 777);
  EXPECT_EQ(club()->m_cMyPlayerList.nCount, 3);
}

TEST_F(Dispatcher, AFirstRecordOfAnEmptyListEndsTheHandlingWithoutACrash) {
  int reached = 0;
  // Replaces the handler of Addup with one that asks for the first player of the list. The
  // variable changes only after RequireFirst has returned, so it shows whether the handler got
  // past that call.
  KVTReplyRoutes::Set(eKVTMessage::Addup, {eReplyHandling::Standard, [&](const KVTReply& reply) {
                                             const CPlayerList list(reply.json);
                                             const CPlayer& first = KVTReply::RequireFirst(list);
                                             reached = first.GetInt(eKVTMSGPlayer::ID);
                                           }});
  Login();
  server.AnswerSequence("Addup", {ServerReply::Json(TestGameServer::Envelope(37000000, 0, 0, R"({"PlayerList":[]})")),
                                  ServerReply::Json(server.TotalDataReply(1))});
  ws()->RequestWebServer(eKVTMessage::Addup, {{u"TargetPlayerID", 1000}});
  ASSERT_TRUE(RunUntilIdle());
  // Still 0: the empty list ended the handler at RequireFirst, and the client went idle all the
  // same.
  EXPECT_EQ(reached, 0);
  // The same handler with a row reads it.
  server.AnswerJson("Addup", TestGameServer::Envelope(
                                 37000000, 0, 0,
                                 R"({"PlayerList":[)" +
                                     nlohmann::json::parse(server.TotalDataReply(1))["PlayerList"][0].dump() + "]}"));
  ws()->RequestWebServer(eKVTMessage::Addup, {{u"TargetPlayerID", 1000}});
  ASSERT_TRUE(RunUntilIdle());
  EXPECT_EQ(reached, 1000);
}

// Replies without a usable "Message" (or whose "Message" names another kind) do not answer the
// request: a counted kind stays in flight and the indicator's time-out sends it again; replies
// with a usable "Message" free the slot whatever follows. None of them crashes.
TEST_F(Dispatcher, BadRepliesNeverCrash) {
  // Brackets nested 100,000 levels deep. The text is well formed and opens with a valid Message,
  // yet it is expected to count as having none, because parsing gives up on the depth.
  const std::string deep =
      "{\"Message\":22000000,\"ResultNumber\":0,\"Param\":0,\"FriendList\":" + std::string(100000, '[') +
      std::string(100000, ']') + "}";
  // One friend row of full width whose columns are an object, an array, numbers, a boolean and
  // texts. Since the row isn't short, the case is about the column types alone.
  const std::string nestedColumns = TestGameServer::Envelope(
      22000000, 0, 0,
      R"({"FriendList":[[{"a":[1,{"b":2}]},[3],1e300,-0.5,true,"x","0","0","0","0","0","0","0","0","0","0","0"]]})");
  struct Row {
    std::string name;
    std::string body;
    bool answers;    // the reply frees the slot
    bool noMessage;  // no usable "Message": the next chat poll is put a full interval away
  } rows[] = {
      {"not JSON", "Internal Server Error", false, true},
      {"empty body", "", false, true},
      {"an array", R"([{"Message":22000000,"ResultNumber":0,"Param":0}])", false, true},
      {"Message too large", R"({"Message":99999999999,"ResultNumber":0,"Param":0})", false, false},
      {"Message nested", R"({"Message":{"code":[22000000]},"ResultNumber":0,"Param":0})", false, false},
      {"Message null", R"({"Message":null,"ResultNumber":0,"Param":0})", false, true},
      {"Message empty", R"({"Message":"","ResultNumber":0,"Param":0})", false, true},
      {"Message of no kind", R"({"Message":123,"ResultNumber":0,"Param":0})", false, false},
      {"Message of another kind", TestGameServer::Envelope(6000000), false, false},
      {"truncated", R"({"Message":22000000,"ResultNumber":0,"Pa)", false, true},
      {"invalid UTF-8", "{\"Message\":22000000,\"x\":\"\xff\xfe\"}", false, true},
      {"nested too deep", deep, false, true},
      {"ResultNumber too large", R"({"Message":22000000,"ResultNumber":99999999999,"Param":0})", true, false},
      {"ResultNumber missing", R"({"Message":22000000,"Param":0})", true, false},
      {"Param a text", R"({"Message":"22000000","ResultNumber":0,"Param":"x"})", true, false},
      {"record not an array", TestGameServer::Envelope(22000000, 0, 0, R"({"FriendList":{"a":1}})"), true, false},
      {"null column", TestGameServer::Envelope(22000000, 0, 0, R"({"FriendList":[[null]]})"), true, false},
      {"nested columns", nestedColumns, true, false},
  };
  Login();
  FriendListRecorder* friends = ShowFriendScreen();
  InstallChat();
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // The second reply is for the re-send, so a row whose first reply doesn't answer can still end
    // with a free slot.
    server.AnswerSequence("FriendList", {ServerReply::Json(row.body), ServerReply::Json(FriendListReply(1))});
    const size_t sent = server.Count("FriendList");
    // Set to a value other than 0 for each row, so that a reset caused by the reply can be seen.
    KVTCtrlChat::m_fChatTime = 5.0f;
    ws()->RequestWebServerFriendList();
    ASSERT_TRUE(RunUntilReceived("FriendList", sent + 1));
    // Waits for the transfer to end and its reply to be handled, not for a free slot: rows that
    // don't answer keep the slot, and that is the state checked next.
    ASSERT_TRUE(RunUntil([&] { return !ws()->m_bRevMessage && KVTWebServer::WebServer->isDone(); }));
    tw.RunFrames(2);
    EXPECT_EQ(KVTWebServer::IsValidRequest(), row.answers);
    // The chat time drops to 0 only where no Message could be read. One that is present but
    // unusable, such as 123 or a nested object, leaves it at 5.
    EXPECT_EQ(KVTCtrlChat::m_fChatTime, row.noMessage ? 0.0f : 5.0f);
    if (!row.answers) {
      EXPECT_TRUE(LoadingShown());
      // Just past the indicator's 12 seconds, after which the request is posted again.
      tw.RunSeconds(12.5f);
      ASSERT_TRUE(RunUntilReceived("FriendList", sent + 2));
    }
    ASSERT_TRUE(RunUntilIdle());
    EXPECT_FALSE(LoadingShown());
    EXPECT_TRUE(Popups().empty());
  }
  // The nested columns were kept as their JSON texts.
  ASSERT_FALSE(friends->lists.empty());
  // The recorder has gathered lists from several rows, among them one-friend lists from re-sends
  // with club id 500, so the nested row is found by its text and not by its position.
  bool sawNested = false;
  for (const CFriendList& list : friends->lists)
    if (list.nCount == 1 && list.cFriend[0].GetText(eKVTMSGFriend::ClubID) == u"{\"a\":[1,{\"b\":2}]}")
      sawNested = true;
  EXPECT_TRUE(sawNested);
}

// A silent poll has no time-out of the indicator, so a reply that does not answer it usably
// frees the slot at once: the next request goes out.
TEST_F(Dispatcher, AnUnusableReplyToASilentPollFreesTheSlot) {
  // Three ways to miss the poll: a body that isn't JSON, a valid envelope carrying the code of
  // FriendList, and JSON cut off in the middle.
  for (const std::string& body : {std::string("<html>busy</html>"), TestGameServer::Envelope(22000000),
                                  std::string(R"({"Message":7000000,"Resul)")}) {
    SCOPED_TRACE(body);
    server.AnswerJson("MyClubState", body);
    const size_t before = server.Count("MyClubInfo");
    ws()->RequestWebServer(eKVTMessage::MyClubState);
    // Requested straight after the poll, without waiting for its reply. MyClubInfo reaching the
    // server therefore shows that the unusable reply let the next request through.
    ws()->RequestWebServer(eKVTMessage::MyClubInfo);
    ASSERT_TRUE(RunUntilReceived("MyClubInfo", before + 1));
    ASSERT_TRUE(RunUntilIdle());
    EXPECT_FALSE(LoadingShown());
  }
}

TEST_F(Dispatcher, TheLoggedReplyTextMasksTheLoginKeyAndIsCutToAFewHundredCharacters) {
  const std::string key = server.LoginKey();
  const std::string text = R"({"Daily":["3","1","0",")" + key + R"("],"Message":4000000})";
  EXPECT_EQ(KVTWebServer::ReplyLogText(text, nlohmann::json::parse(text)),
            R"({"Daily":["3","1","0","********"],"Message":4000000})");
  // JSON without a Daily record holds no key to mask, so the text comes back unchanged.
  EXPECT_EQ(KVTWebServer::ReplyLogText("plain", nlohmann::json::parse("[1]")), "plain");
  // An unusable reply is logged as received: the held key is masked in it too.
  const std::string garbage = "<b>" + key + "</b>{\"Daily\":[";
  // A discarded value is what a failed parse gives. No Daily can be looked up in it, so the key to
  // mask is passed in as the third argument.
  EXPECT_EQ(KVTWebServer::ReplyLogText(garbage, nlohmann::json(nlohmann::json::value_t::discarded),
                                       engine::text::FromUtf8(key)),
            "<b>********</b>{\"Daily\":[");

  // 50 MB: the first 300 characters and a mark; a key that starts before the cut is masked whole.
  std::string huge(size_t{50} << 20, 'x');
  // The key starts at 290 and runs past the cut at 300, so masking has to come before cutting; the
  // other way round, the first ten characters of the key would stay readable. The result adds up
  // as 290 filler characters, 8 asterisks and 2 more filler characters, 300 in all, and then the
  // mark.
  huge.replace(290, key.size(), key);
  const std::string logged = KVTWebServer::ReplyLogText(huge, nlohmann::json(nlohmann::json::value_t::discarded),
                                                        engine::text::FromUtf8(key));
  EXPECT_EQ(logged, std::string(290, 'x') + "********" + std::string(2, 'x') + "...");
}

TEST_F(Dispatcher, TheKindTableNamesEveryKindAndItsEndpoint) {
  // Adding or removing a request kind changes this count, and the count of plain envelopes at the
  // end too if the kind uses one, so both need updating with the table.
  EXPECT_EQ(KVTMessageTable::kRequestCount, 183u);
  EXPECT_EQ(KVTMessageTable::GetName(eKVTMessage::DuplicateClubName), "DuplicateClubName");
  EXPECT_EQ(KVTMessageTable::Code(eKVTMessage::DuplicateClubName), 911000000);
  EXPECT_EQ(KVTMessageTable::GetEndpoint(eKVTMessage::FriendList), u"FriendList.php");
  EXPECT_FALSE(KVTMessageTable::FromCode(18000000).has_value());
  EXPECT_FALSE(KVTMessageTable::FromCode(21000000).has_value());
  // A code that belongs to no kind is logged as its own digits.
  EXPECT_EQ(KVTMessageTable::GetLogName(18000000), u"18000000");
  EXPECT_TRUE(KVTMessageTable::IsStatusClass(60000));
  // Status classes and request codes share one number field: 60000 is a status, while 6000000 is
  // the code of a request.
  EXPECT_FALSE(KVTMessageTable::IsStatusClass(6000000));
  EXPECT_EQ(static_cast<int>(eKVTServerErrorMessage::BuyPlayerCard_PlayerCardFull), 16000101);
  EXPECT_EQ(static_cast<int>(eKVTServerErrorMessage::FriendAdd_FriendListFull), 25000003);
  EXPECT_EQ(static_cast<int>(eKVTServerErrorMessage::Evolution_IsNotEnoughPEPiece), 170000003);
  EXPECT_EQ(static_cast<int>(eKVTServerErrorMessage::Test_None), 900000000);
  int plain = 0;
  // The table also has to be filtered by IsRequestKind, so that a plain row which isn't a request
  // doesn't add to the sum.
  for (const auto& row : KVTMessageTable::kRows)
    plain += KVTMessageTable::IsRequestKind(row.kind) && row.envelope == eKVTEnvelope::Plain;
  EXPECT_EQ(plain, 12);
}

}  // namespace
}  // namespace kvt::test
