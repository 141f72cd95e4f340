// The request envelope, the encrypted "Data" field, the one-at-a-time send routine with its
// drop of a kind in flight, the reconnect after a transfer error, and the re-send, all through
// real HTTP against the local game server.
#include <nlohmann/json.hpp>

#include "ServerFixture.h"

namespace kvt::test {
namespace {

using Strings = std::vector<std::string>;

// gtest builds a new fixture for each test, so the server, the world, the trace and the routes
// start fresh. Nobody is logged in until a test calls Login(), and without that the login key is
// empty and the club is 0.
class Transport : public ServerFixture {};

TEST_F(Transport, PlainEnvelopeCarriesItsParametersAsPlainFieldsInOrder) {
  // The space, &, = and + all have a meaning in form encoding. The password comes back intact only
  // if each value is escaped before it is joined into the body.
  ws()->RequestWebServerLogin(u"player1", u"pa ss&=+");
  ASSERT_TRUE(RunUntilReceived("Login", 1));
  const ServerRequest r = server.Received("Login").front();
  EXPECT_EQ(r.path, "/KVT/Login.php");
  EXPECT_EQ(r.FieldNames(), (Strings{"OS", "Version", "Message", "Account", "Password", "GCM"}));
  EXPECT_EQ(r.Field("OS"), "1");
  EXPECT_EQ(r.Field("Version"), "277");
  EXPECT_EQ(r.Field("Message"), "2000000");
  EXPECT_EQ(r.Field("Account"), "player1");
  EXPECT_EQ(r.Field("Password"), "pa ss&=+");
  EXPECT_EQ(r.Field("GCM"), "1");
}

TEST_F(Transport, GameEnvelopeAfterLoginCarriesKeyClubAndDataThatDecryptsToTheParameters) {
  Login();
  EXPECT_EQ(Utf8(ws()->GetLoginKey()), server.LoginKey());
  EXPECT_EQ(club()->GetDailyCount(), server.DailyCount());
  ws()->RequestWebServerTest();
  ASSERT_TRUE(RunUntilReceived("Test", 1));
  // Quotes and non-ASCII letters take the parameters through JSON escaping and UTF-8 conversion
  // before encryption, while Page shows that numbers stay unquoted.
  ws()->RequestWebServer(eKVTMessage::FriendSearch, {{u"SearchClubName", u"Ünïcode \"club\""}, {u"Page", 2}});
  ASSERT_TRUE(RunUntilReceived("FriendSearch", 1));
  ws()->RequestWebServerFriendList();
  ASSERT_TRUE(RunUntilReceived("FriendList", 1));

  const ServerRequest test = server.Received("Test").front();
  EXPECT_EQ(test.FieldNames(), (Strings{"OS", "Version", "Message", "LoginKey", "ClubID", "Data"}));
  EXPECT_EQ(test.Field("Message"), "900000000");
  EXPECT_EQ(test.Field("LoginKey"), server.LoginKey());
  // 1234 is the club that Login() passed to the MyClubTotalData request.
  EXPECT_EQ(test.Field("ClubID"), "1234");
  ASSERT_TRUE(test.data) << "Data did not decrypt";
  // The text is compared as a whole, so key order and the absence of spaces count too.
  EXPECT_EQ(*test.data, R"({"Count":2,"PlayerID0":10,"PlayerID1":12})");

  const ServerRequest search = server.Received("FriendSearch").front();
  ASSERT_TRUE(search.data);
  // ordered_json keeps insertion order; plain json would sort the keys and put Page ahead of
  // SearchClubName.
  EXPECT_EQ(*search.data, nlohmann::ordered_json({{"SearchClubName", "Ünïcode \"club\""}, {"Page", 2}}).dump());

  // A game kind without parameters has no "Data".
  EXPECT_EQ(server.Received("FriendList").front().FieldNames(),
            (Strings{"OS", "Version", "Message", "LoginKey", "ClubID"}));
}

TEST_F(Transport, BeforeLoginAGameKindCarriesAnEmptyKeyAndClubZeroAndOneWithParametersIsNotSent) {
  // FriendAdd has a parameter, so it needs a "Data" field, and there is no login key yet. It must
  // be given up without taking the slot or leaving the loading indicator on.
  ws()->RequestWebServer(eKVTMessage::FriendAdd, {{u"AddClubID", 7}});
  tw.RunFrames(3);
  EXPECT_FALSE(KVTWebServer::HasPosted());
  EXPECT_TRUE(KVTWebServer::IsValidRequest());
  EXPECT_FALSE(LoadingShown());

  ws()->RequestWebServerFriendList();
  ASSERT_TRUE(RunUntilReceived("FriendList", 1));
  const ServerRequest r = server.Received("FriendList").front();
  EXPECT_EQ(r.Field("LoginKey"), "");
  EXPECT_EQ(r.Field("ClubID"), "0");
  // The total over all kinds is 1, so the earlier FriendAdd was not merely held back and sent
  // along with this request.
  EXPECT_EQ(server.Count(), 1u);
}

TEST_F(Transport, TheBaseAddressFollowsTheBuildSettings) {
  KVTWebServer::m_serverSettings.liveBaseUrl = u"https://live.test/KVT/";
  KVTWebServer::m_serverSettings.externalTestBaseUrl = u"https://external.test/KVT/";
  struct Row {
    bool live;
    KVTDataManager::eQAServerURL qa;
    // The live flag wins over the QA choice: the first two rows differ only in `qa` and expect the
    // same address.
    std::u16string expected;
  } rows[] = {
      {true, KVTDataManager::eQAServerURL::Internal, u"https://live.test/KVT/"},
      {true, KVTDataManager::eQAServerURL::External, u"https://live.test/KVT/"},
      {false, KVTDataManager::eQAServerURL::External, u"https://external.test/KVT/"},
      {false, KVTDataManager::eQAServerURL::Internal, engine::text::FromUtf8(server.BaseUrl())},
  };
  for (const Row& row : rows) {
    dm()->Build_IsLiveServer = row.live;
    dm()->QA_URL = row.qa;
    // The client was built before these flags were changed, so OnCreate is run again by hand to
    // work out the address from them. No request follows, so the made-up hosts are never
    // contacted.
    ws()->OnCreate();
    EXPECT_EQ(ws()->m_szLoginUrl, row.expected) << row.live << " " << static_cast<int>(row.qa);
  }
}

// A failed transfer shows client message 0 once, then the same form is posted again 3 s later.
TEST_F(Transport, ATransferErrorShowsClientMessageZeroAndPostsTheSameFormAgainAfterThreeSeconds) {
  for (const ServerReply& failure : {ServerReply::Fail(), ServerReply::Close()}) {
    trace.clear();
    server.AnswerSequence("MyClubInfo", {failure, ServerReply::Json(TestGameServer::Envelope(6000000))});
    // The server's log spans both passes. With two posts a pass, `before` is 0 and then 2, so
    // sent[before] and sent[before + 1] are this pass's failed post and its repeat.
    const size_t before = server.Count("MyClubInfo");
    ws()->RequestWebServer(eKVTMessage::MyClubInfo);
    ASSERT_TRUE(RunUntil([&] { return !Toasts().empty(); })) << static_cast<int>(failure.action);
    EXPECT_EQ(Toasts(), Strings{ClientMessage0()});
    // A new post replaces the current transfer object. Comparing it shows the frame of the repeat
    // in game time, without the network delay that a server count would add.
    const auto failed = KVTWebServer::WebServer;
    // Counted from the frame that showed the toast, 2.9 s and then 0.2 s more bracket the 3 s wait
    // between 2.9 and 3.1 s.
    tw.RunSeconds(2.9f);
    EXPECT_EQ(KVTWebServer::WebServer, failed) << "posted again before 3 s";
    tw.RunSeconds(0.2f);
    EXPECT_NE(KVTWebServer::WebServer, failed) << "not posted again after 3 s";
    ASSERT_TRUE(RunUntilReceived("MyClubInfo", before + 2));
    ASSERT_TRUE(RunUntilIdle());
    const auto sent = server.Received("MyClubInfo");
    EXPECT_EQ(sent[before].fields, sent[before + 1].fields);
    EXPECT_EQ(Toasts().size(), 1u);
    EXPECT_FALSE(LoadingShown());
  }
}

TEST_F(Transport, ReconnectsRepeatEveryThreeSecondsWithoutFurtherToasts) {
  server.Answer("MyClubInfo", ServerReply::Fail());
  ws()->RequestWebServer(eKVTMessage::MyClubInfo);
  ASSERT_TRUE(RunUntilReceived("MyClubInfo", 1));
  for (size_t n = 2; n <= 3; ++n) {
    // The transfer fails in real time, while RunSeconds advances only the game clock. The 3.1 s
    // must therefore start after the failure, or part of it would pass before the reconnect wait
    // begins.
    ASSERT_TRUE(RunUntil([&] { return KVTWebServer::WebServer->isDone(); }));
    tw.RunSeconds(3.1f);
    ASSERT_TRUE(RunUntilReceived("MyClubInfo", n));
  }
  EXPECT_EQ(Toasts(), Strings{ClientMessage0()});
  // A request that is still reconnecting keeps the slot and the indicator; only a reply would
  // release them here.
  EXPECT_TRUE(LoadingShown());
  EXPECT_FALSE(KVTWebServer::IsValidRequest());
}

// With the server down: a counted kind is re-sent by the loading indicator every 12 s, and each
// re-send shows the toast again; a silent kind goes on reconnecting without a further toast.
TEST_F(Transport, WithTheServerDownEachResendOfTheIndicatorShowsTheToastAgain) {
  struct Row {
    eKVTMessage kind;
    // MyClubInfo has one toast for the first failure and one for each re-send at 12 s and 24 s,
    // making 3. MyClubState is silent, so only its first failure shows one.
    size_t toasts;  // after 24 s
  } rows[] = {{eKVTMessage::MyClubInfo, 3}, {eKVTMessage::MyClubState, 1}};
  for (const Row& row : rows) {
    const std::string name(KVTMessageTable::GetName(row.kind));
    SCOPED_TRACE(name);
    trace.clear();
    server.Answer(name, ServerReply::Fail());
    ws()->RequestWebServer(row.kind);
    ASSERT_TRUE(RunUntilReceived(name, 1));
    for (int i = 0; i < 60 * 24; ++i) {
      tw.RunFrame();
      // 1440 frames make 24 s of game time, but would run almost instantly. The short sleep gives
      // the real transfers time to fail between frames.
      std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    // The re-send due at about 24 s may still be failing when the loop ends, so its toast is
    // waited for. The exact comparison below then rules out extra ones.
    ASSERT_TRUE(RunUntil([&] { return Toasts().size() >= row.toasts; }));
    EXPECT_EQ(Toasts(), Strings(row.toasts, ClientMessage0()));
    // Posts at 0, 3, up to 21 s make 8. One due at 24 s may not have arrived yet, hence a lower
    // bound.
    EXPECT_GE(server.Count(name), 8u);  // every 3 s
    // Let it through, so that the next row starts with a free slot.
    server.AnswerJson(name, TestGameServer::Envelope(KVTMessageTable::Code(row.kind)));
    ASSERT_TRUE(RunUntil([&] { return KVTWebServer::IsValidRequest() && !ws()->m_bRevMessage; }, 20.0));
  }
}

TEST_F(Transport, ASecondRequestOfAKindInFlightIsDroppedAndLeavesNoCount) {
  // The 0.2 s delay keeps the first request in flight while the second is made.
  server.Answer("FriendList", ServerReply::Json(TestGameServer::Envelope(22000000, 0, 0, R"({"FriendList":[]})"), 0.2));
  ws()->RequestWebServerFriendList();
  ws()->RequestWebServerFriendList();
  EXPECT_EQ(loading()->loadingCnt, 1);
  ASSERT_TRUE(RunUntilIdle());
  // Extra frames give a second request, had it been kept, the chance to go out before the count is
  // checked.
  tw.RunFrames(5);
  EXPECT_EQ(server.Count("FriendList"), 1u);
  EXPECT_EQ(loading()->loadingCnt, 0);
  EXPECT_FALSE(LoadingShown());
}

// A request that ends without its reply reaching the handlers is lost; one answered, at once or
// after reconnects, is not.
TEST_F(Transport, ARequestEndingWithoutItsReplyIsLost) {
  // ReceiveMail below carries a parameter, and a game kind with parameters is not sent without a
  // login key.
  Login();
  const std::string friends = TestGameServer::Envelope(22000000, 0, 0, R"({"FriendList":[]})");
  struct Row {
    const char* what;
    eKVTMessage kind;
    KVTRequestParams params;
    std::vector<ServerReply> replies;
    std::vector<bool> lost;  // one request per element, sent in the same frame
  };
  const std::vector<Row> rows = {
      {"answered", eKVTMessage::FriendList, {}, {ServerReply::Json(friends)}, {false}},
      {"a second of the kind in flight", eKVTMessage::FriendList, {}, {ServerReply::Json(friends, 0.2)}, {false, true}},
      {"never twice, failed", eKVTMessage::ReceiveMail, {{u"MailID", 5}}, {ServerReply::Fail()}, {true}},
      {"reconnected, then answered", eKVTMessage::MyClubInfo, {},
       {ServerReply::Fail(), ServerReply::Json(TestGameServer::Envelope(6000000))}, {false}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    const std::string name(KVTMessageTable::GetName(r.kind));
    server.AnswerSequence(name, r.replies);
    std::vector<uint64_t> serials;
    for (size_t i = 0; i < r.lost.size(); ++i) {
      // Each request takes a higher serial, even one that is then dropped, so its fate can be
      // looked up later.
      const uint64_t before = KVTWebServer::LastQueued();
      ws()->RequestWebServer(r.kind, r.params);
      ASSERT_GT(KVTWebServer::LastQueued(), before);
      serials.push_back(KVTWebServer::LastQueued());
    }
    // Requiring a received request keeps the wait from ending on a slot that is free only because
    // nothing has arrived yet.
    ASSERT_TRUE(RunUntil([&] { return KVTWebServer::IsValidRequest() && !ws()->m_bRevMessage && server.Count(name) > 0; }));
    ASSERT_TRUE(RunUntilIdle());
    tw.RunFrames(3);
    ASSERT_TRUE(RunUntilIdle());
    for (size_t i = 0; i < serials.size(); ++i) EXPECT_EQ(KVTWebServer::IsLost(serials[i]), r.lost[i]) << i;
  }
}

TEST_F(Transport, ADifferentKindWaitsForTheSlotAndIsPostedAfterTheFirstReplyWasDispatched) {
  server.Answer("FriendList", ServerReply::Json(TestGameServer::Envelope(22000000, 0, 0, R"({"FriendList":[]})"), 0.2));
  ws()->RequestWebServerFriendList();
  ws()->RequestWebServer(eKVTMessage::MyClubInfo);
  EXPECT_EQ(loading()->loadingCnt, 2);
  // The first request takes the slot within its own call, so this is FriendList's transfer, and a
  // different object later means MyClubInfo was posted.
  const auto first = KVTWebServer::WebServer;
  // While FriendList is in flight or its reply waits, MyClubInfo is not posted.
  ASSERT_TRUE(RunUntil([&] {
    if (KVTWebServer::WebServer == first) {
      // RunUntil calls this condition before every frame, so the check is repeated for as long as
      // FriendList holds the slot.
      EXPECT_EQ(server.Count("MyClubInfo"), 0u);
    }
    return KVTWebServer::WebServer != first;
  }));
  // FriendList's count was taken off when its reply was handled, which leaves the one for
  // MyClubInfo.
  EXPECT_EQ(loading()->loadingCnt, 1);
  ASSERT_TRUE(RunUntilReceived("MyClubInfo", 1));
  ASSERT_TRUE(RunUntilIdle());
  EXPECT_EQ(loading()->loadingCnt, 0);
  EXPECT_FALSE(LoadingShown());
}

// Follow-up requests from a handler: the first goes out at once, the next after its reply.
TEST_F(Transport, FollowUpRequestsFromAHandlerPostTheFirstAtOnce) {
  // This replaces the normal MyClubInfo handler. Routes are class-wide and the handler captures
  // the test, so the fixture's destructor resets them before the test object is gone.
  KVTReplyRoutes::Set(eKVTMessage::MyClubInfo, {eReplyHandling::Standard, [this](const KVTReply&) {
                                                  ws()->RequestWebServer(eKVTMessage::MyClubData);
                                                  ws()->RequestWebServer(eKVTMessage::MyPlayerList);
                                                }});
  ws()->RequestWebServer(eKVTMessage::MyClubInfo);
  ASSERT_TRUE(RunUntil([&] { return server.Count("MyClubData") == 1; }));
  ASSERT_TRUE(RunUntilReceived("MyPlayerList", 1));
  ASSERT_TRUE(RunUntilIdle());
  const auto all = server.Received();
  // Without a login no home screen adds its own requests, so the log holds just MyClubInfo and the
  // two follow-ups, in order of arrival.
  ASSERT_EQ(all.size(), 3u);
  EXPECT_EQ(all[1].kind, "MyClubData");
  EXPECT_EQ(all[2].kind, "MyPlayerList");
}

}  // namespace
}  // namespace kvt::test
