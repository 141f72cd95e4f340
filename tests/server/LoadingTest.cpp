// The loading indicator: its count, its texts, the turning icon, the 12 s re-send with the kinds
// exempt from it, the silent kinds that never show it, and the forced (uncounted) mode.
#include "ServerFixture.h"

#include <future>

namespace kvt::test {
namespace {

class Loading : public ServerFixture {
 protected:
  std::u16string Label() { return loading()->m_lblContent->text; }
  std::u16string FirstText() { return engine::text::Format(dm()->GetString(u"loading", 1), u""); }
  std::u16string SecondText() { return dm()->GetString(u"loading", 2); }
};

TEST_F(Loading, CountsCountedRequestsAndHidesWhenTheLastReplyIsHandled) {
  server.Answer("MyClubInfo", ServerReply::Json(TestGameServer::Envelope(6000000), 0.2));
  ws()->RequestWebServer(eKVTMessage::MyClubInfo);
  ws()->RequestWebServer(eKVTMessage::MyClubData);
  EXPECT_TRUE(LoadingShown());
  EXPECT_EQ(loading()->loadingCnt, 2);
  ASSERT_TRUE(RunUntil([&] { return loading()->loadingCnt == 1; }));
  EXPECT_TRUE(LoadingShown());
  ASSERT_TRUE(RunUntilIdle());
  EXPECT_EQ(loading()->loadingCnt, 0);
  EXPECT_FALSE(LoadingShown());
  // A close without a matching open leaves the count at 0.
  loading()->LoadingClose(eKVTMessage::MyClubInfo);
  EXPECT_EQ(loading()->loadingCnt, 0);
}

TEST_F(Loading, SilentKindsNeverShowItNorCount) {
  for (eKVTMessage kind :
       {eKVTMessage::MyClubState, eKVTMessage::MyClubAlarm, eKVTMessage::UpdateMyClubAlarm, eKVTMessage::SendChat,
        eKVTMessage::ChatList, eKVTMessage::MissionTutorialClear, eKVTMessage::ArcadeMissionClear}) {
    EXPECT_FALSE(KVTCtrlLoading::CheckMessage(kind));
    ws()->RequestWebServer(kind);
    EXPECT_FALSE(LoadingShown()) << KVTMessageTable::GetName(kind);
    EXPECT_EQ(loading()->loadingCnt, 0);
    ASSERT_TRUE(RunUntilIdle());
  }
  EXPECT_EQ(server.Count(), 7u);
}

TEST_F(Loading, TheIconTurnsInEightStepsOf45Degrees) {
  std::vector<float> angles;
  for (int i = 0; i < 9; ++i) {
    loading()->RotateIcon();
    angles.push_back(loading()->m_fRotate);
  }
  EXPECT_EQ(angles, (std::vector<float>{45, 90, 135, 180, 225, 270, 315, 0, 45}));
  EXPECT_FLOAT_EQ(loading()->m_sprLoading->transform().localAngles.z, -45.0f);
}

// No reply for 12 s: the text changes at 10 s, the same form is posted again after 12 s and the
// text returns to the first one.
TEST_F(Loading, AnUnansweredRequestIsSentAgainAfterTwelveSeconds) {
  Login();
  server.AnswerSequence("FriendAdd", {ServerReply::Silent(), ServerReply::Json(TestGameServer::Envelope(25000000))});
  const double opened = tw->time().time;
  ws()->RequestWebServer(eKVTMessage::FriendAdd, {{u"AddClubID", 77}});
  ASSERT_TRUE(RunUntilReceived("FriendAdd", 1));
  const auto first = KVTWebServer::WebServer;
  EXPECT_EQ(Label(), FirstText());
  tw.RunSeconds(static_cast<float>(opened + 10.5 - tw->time().time));
  EXPECT_EQ(Label(), SecondText());
  EXPECT_EQ(KVTWebServer::WebServer, first);
  ASSERT_TRUE(RunUntil([&] { return KVTWebServer::WebServer != first; }, 5.0));
  EXPECT_EQ(Label(), FirstText());
  ASSERT_TRUE(RunUntilReceived("FriendAdd", 2));
  ASSERT_TRUE(RunUntilIdle());
  const auto sent = server.Received("FriendAdd");
  EXPECT_EQ(sent[0].fields, sent[1].fields);  // the very same form, "Data" included
  ASSERT_TRUE(sent[1].data);
  EXPECT_EQ(*sent[1].data, R"({"AddClubID":77})");
  EXPECT_FALSE(LoadingShown());
}

TEST_F(Loading, NoResendKindsAreNeverSentAgainAndTheIconKeepsTurning) {
  for (eKVTMessage kind : {eKVTMessage::BuyPlayerCard, eKVTMessage::BuyEquipment, eKVTMessage::BuySP,
                           eKVTMessage::BuyETC, eKVTMessage::MatchStart, eKVTMessage::ReceiveCoupon}) {
    EXPECT_FALSE(KVTCtrlLoading::CheckRequestMessage(kind));
    server.Answer(std::string(KVTMessageTable::GetName(kind)), ServerReply::Silent());
  }
  EXPECT_FALSE(KVTCtrlLoading::CheckRequestMessage(eKVTMessage::SendChat));
  EXPECT_TRUE(KVTCtrlLoading::CheckRequestMessage(eKVTMessage::FriendList));
  ws()->RequestWebServer(eKVTMessage::MatchStart);
  ASSERT_TRUE(RunUntilReceived("MatchStart", 1));
  const auto first = KVTWebServer::WebServer;
  float lastAngle = loading()->m_fRotate;
  int turns = 0;
  for (int i = 0; i < 60 * 30; ++i) {  // 30 s
    tw.RunFrame();
    turns += loading()->m_fRotate != lastAngle;
    lastAngle = loading()->m_fRotate;
  }
  EXPECT_EQ(KVTWebServer::WebServer, first);
  EXPECT_TRUE(LoadingShown());
  EXPECT_GT(turns, 200);
  EXPECT_EQ(server.Count("MatchStart"), 1u);
}

// A re-send gives up only the request in flight: one waiting behind it keeps its place and
// its count, and is posted after the re-sent request's reply.
TEST_F(Loading, AResendKeepsTheRequestsWaitingBehindIt) {
  server.AnswerSequence("MyClubInfo", {ServerReply::Silent(), ServerReply::Json(TestGameServer::Envelope(6000000))});
  ws()->RequestWebServer(eKVTMessage::MyClubInfo);
  ws()->RequestWebServer(eKVTMessage::MyClubData);
  ASSERT_TRUE(RunUntilReceived("MyClubInfo", 1));
  EXPECT_EQ(loading()->loadingCnt, 2);
  const auto first = KVTWebServer::WebServer;
  for (int i = 0; i < 60 * 13 && KVTWebServer::WebServer == first; ++i) tw.RunFrame();
  ASSERT_NE(KVTWebServer::WebServer, first);
  // In the frame of the re-send: MyClubInfo in flight again, MyClubData still waiting.
  EXPECT_EQ(KVTWebServer::m_listRequest, std::vector<eKVTMessage>{eKVTMessage::MyClubInfo});
  EXPECT_EQ(loading()->loadingCnt, 2);
  ASSERT_TRUE(RunUntilReceived("MyClubInfo", 2));
  ASSERT_TRUE(RunUntilReceived("MyClubData", 1));
  ASSERT_TRUE(RunUntilIdle());
  const auto all = server.Received();
  ASSERT_EQ(all.size(), 3u);
  EXPECT_EQ(all[2].kind, "MyClubData");
  EXPECT_FALSE(LoadingShown());
  EXPECT_EQ(loading()->loadingCnt, 0);
}

// A silent kind has no indicator time-out and no 12 s timer of its own: a poll that the
// server answers after 15 s is answered, posted once.
TEST_F(Loading, ASilentPollAnsweredAfterFifteenSecondsIsPostedOnce) {
  server.Answer("MyClubState", ServerReply::Json(TestGameServer::Envelope(7000000), 1.5));
  ws()->RequestWebServer(eKVTMessage::MyClubState);
  // Ten game seconds per wall second: the reply comes at 15 s of game time.
  ASSERT_TRUE(RunScaled(40, 10, [&] { return KVTWebServer::IsValidRequest() && !ws()->m_bRevMessage; }));
  EXPECT_GT(tw->time().time, 14.0);
  EXPECT_EQ(server.Count("MyClubState"), 1u);
  EXPECT_TRUE(Toasts().empty());
}

// The 12 s count from the moment a request takes the slot: one that waited 10 s behind a slow
// one and is answered 5 s after its post is posted once.
TEST_F(Loading, TheTimeOutCountsFromWhenARequestTakesTheSlot) {
  server.Answer("MyClubInfo", ServerReply::Json(TestGameServer::Envelope(6000000), 1.0));
  server.Answer("MyClubData", ServerReply::Json(TestGameServer::Envelope(5000000), 0.5));
  ws()->RequestWebServer(eKVTMessage::MyClubInfo);
  ws()->RequestWebServer(eKVTMessage::MyClubData);
  // Ten game seconds per wall second: MyClubData takes the slot at 10 s, its reply comes at 15 s.
  ASSERT_TRUE(RunScaled(40, 10, [&] { return server.Count("MyClubData") == 1; }));
  EXPECT_GT(tw->time().time, 8.0);
  ASSERT_TRUE(RunScaled(40, 10, [&] { return KVTWebServer::IsValidRequest() && !ws()->m_bRevMessage; }));
  EXPECT_GT(tw->time().time, 12.5);  // past the 12 s counted from the indicator's opening
  EXPECT_EQ(server.Count("MyClubInfo"), 1u);
  EXPECT_EQ(server.Count("MyClubData"), 1u);
  EXPECT_FALSE(LoadingShown());
}

// A post that completes in the frame whose time-out fires is the answer, not a reason to post
// again.
TEST_F(Loading, AReplyCompletedInTheFrameOfTheTimeOutIsTheAnswer) {
  int handled = 0;
  KVTReplyRoutes::Set(eKVTMessage::MyClubInfo, {eReplyHandling::Standard, [&](const KVTReply&) { ++handled; }});
  // The server holds the reply until the frames have run up to the time-out, however slowly
  // they run; it is let go at the latest when the test ends.
  std::promise<void> release;
  std::shared_future<void> released = release.get_future().share();
  struct Release {
    std::promise<void>& p;
    bool done = false;
    void operator()() {
      if (!done) p.set_value();
      done = true;
    }
    ~Release() { (*this)(); }
  } let{release};
  server.Answer("MyClubInfo", [released](const ServerRequest&) {
    released.wait();
    return ServerReply::Json(TestGameServer::Envelope(6000000));
  });
  ws()->RequestWebServer(eKVTMessage::MyClubInfo);
  tw.RunSeconds(11.9f);
  ASSERT_FALSE(KVTWebServer::WebServer->isDone());
  let();
  // The transfer completes outside any frame; the next frame is the one of the time-out.
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (!KVTWebServer::WebServer->isDone() && std::chrono::steady_clock::now() < end) {
    tw->http().Pump();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ASSERT_TRUE(KVTWebServer::WebServer->isDone());
  tw.RunFrame(0.2f);
  ASSERT_TRUE(RunUntilIdle());
  tw.RunFrames(5);
  EXPECT_EQ(handled, 1);
  EXPECT_EQ(server.Count("MyClubInfo"), 1u);
  EXPECT_FALSE(LoadingShown());
}

// The kinds that the time-out never sends again: those that must never run twice.
TEST_F(Loading, KindsThatSpendOrGrantAreNeverSentAgainByTheTimeOut) {
  for (eKVTMessage kind :
       {eKVTMessage::SendChat, eKVTMessage::BuyPlayerCard, eKVTMessage::BuyEquipment, eKVTMessage::BuySP,
        eKVTMessage::BuyETC, eKVTMessage::MatchStart, eKVTMessage::ReceiveCoupon, eKVTMessage::MatchReward,
        eKVTMessage::SellPlayerCard, eKVTMessage::SellEquipment, eKVTMessage::SellEquipmentGrade, eKVTMessage::Addup,
        eKVTMessage::Combine, eKVTMessage::Enhance, eKVTMessage::ExpTransfer, eKVTMessage::Exchange,
        eKVTMessage::ExchangePlayerShuffle, eKVTMessage::UpgradeEquipment, eKVTMessage::PlayerUpgradeEquipment,
        eKVTMessage::CombineEquipment, eKVTMessage::SocketExpansion, eKVTMessage::SocketEnhance,
        eKVTMessage::SocketRemove, eKVTMessage::UpgradeSocial, eKVTMessage::ReceiveMail,
        eKVTMessage::MissionTutorialComplete, eKVTMessage::MissionDailyComplete, eKVTMessage::MissionComplete,
        eKVTMessage::ArcadeMissionComplete, eKVTMessage::EventItemExchange, eKVTMessage::EventItemRankReward,
        eKVTMessage::AdvertisementReward, eKVTMessage::AssociationDonation, eKVTMessage::AssociationBuildingUpgrade,
        eKVTMessage::AssociationBuildingBuff, eKVTMessage::AssociationBuyItem, eKVTMessage::UsingAutoMatch,
        eKVTMessage::Decomposition, eKVTMessage::Evolution})
    EXPECT_FALSE(KVTCtrlLoading::CheckRequestMessage(kind)) << KVTMessageTable::GetName(kind);
  for (eKVTMessage kind : {eKVTMessage::MyClubInfo, eKVTMessage::MyClubData, eKVTMessage::MyClubState,
                           eKVTMessage::FriendList, eKVTMessage::ShopList, eKVTMessage::Login})
    EXPECT_TRUE(KVTCtrlLoading::CheckRequestMessage(kind)) << KVTMessageTable::GetName(kind);
}

// A purchase without a reply is given up only by the transfer time-out, also while the forced
// indicator (which has no time-out) is up: then the toast, the slot freed, the club read back.
TEST_F(Loading, APurchaseWithoutAReplyEndsByTheTransferTimeOutEvenUnderTheForcedIndicator) {
  Login();
  tw->http().transferTimeoutSeconds = 2.0;  // 20 s of game time at ten game seconds per wall second
  server.Answer("BuySP", ServerReply::Silent());
  loading()->LoadingOpenForce();
  ws()->RequestWebServer(eKVTMessage::BuySP, {{u"ItemID", 3}});
  RunScaled(15, 10);
  EXPECT_TRUE(KVTWebServer::IsExistSameMessage(eKVTMessage::BuySP));
  EXPECT_TRUE(Toasts().empty());
  ASSERT_TRUE(RunScaled(15, 10, [&] { return KVTWebServer::IsValidRequest(); }));
  EXPECT_GT(tw->time().time, 19.0);
  EXPECT_EQ(Toasts(), std::vector<std::string>{ClientMessage0()});
  ASSERT_TRUE(RunUntilReceived("MyClubData", 1));
  EXPECT_EQ(server.Count("BuySP"), 1u);
  loading()->LoadingCloseForce();
  ASSERT_TRUE(RunUntilIdle());
  tw.RunFrame();
  EXPECT_FALSE(LoadingShown());
}

TEST_F(Loading, TheForcedIndicatorOnlyTurnsAndEndsAtTheNextResumptionAfterItsClose) {
  loading()->LoadingOpenForce();
  EXPECT_TRUE(LoadingShown());
  EXPECT_EQ(Label(), FirstText());
  const float angle = loading()->m_fRotate;
  tw.RunFrames(10);
  EXPECT_NE(loading()->m_fRotate, angle);
  tw.RunSeconds(15);  // no time-out in this mode
  EXPECT_FALSE(KVTWebServer::HasPosted());
  // A counted open while it is shown only counts; a forced open while shown does nothing.
  loading()->LoadingOpen(eKVTMessage::FriendList, u"", {});
  EXPECT_EQ(loading()->loadingCnt, 1);
  loading()->LoadingCloseForce();
  EXPECT_TRUE(LoadingShown());
  tw.RunFrame();
  EXPECT_FALSE(LoadingShown());
  loading()->LoadingCloseAll();
  EXPECT_EQ(loading()->loadingCnt, 0);
}

}  // namespace
}  // namespace kvt::test
