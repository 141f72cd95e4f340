// The rewarded-video flow, the analytics calls and the game-services sign-in, over the scripted
// activity and a recording analytics SDK.
#include "PlatformFixture.h"

namespace kvt::test {
namespace {

// Follows a rewarded video from the question to the server claim, then the analytics calls and the
// sign-in result. GoAds asks the activity for a video, the answer "true" opens a popup, its OK
// button calls ShowQuenvo, and a "true" result sends the claim. The flag passed to GoAds selects
// both the popup text and the kind of claim. The ads tests start the bridges in the constructor,
// while the analytics tests call Start() themselves, since one must set the SDK's result first.
class AdsBridge : public PlatformFixture {
 protected:
  // Claims are server requests, so the session is logged in before the bridges are built.
  AdsBridge() {
    Login();
    Start();
  }
  void TapPopup(const char* button) {
    tw.Tap(std::string("ScreenRoot/KVTCtrlManager/PopupMsg/") + button);
    tw.RunFrames(2);
  }
  // No reward request of either kind reaches the server.
  void ExpectNoClaim() {
    // Frames run and the server goes idle before counting, so that a claim still on its way would
    // be included in the zero check.
    tw.RunFrames(3);
    ASSERT_TRUE(RunUntilIdle());
    EXPECT_EQ(server.Count("AdvertisementReward"), 0u);
    EXPECT_EQ(server.Count("BuyPlayerCard"), 0u);
  }
};

TEST_F(AdsBridge, StartInitialisesTheSdk) { EXPECT_EQ(act->Count("InitQuenvo"), 1u); }

TEST_F(AdsBridge, ShownVideoClaimsTheAdvertisementReward) {
  ads()->GoAds(false);
  EXPECT_EQ(act->calls.back().method, "IsShowQuenvo");
  tw.RunFrame();
  // The indicator covers the wait between the question and the activity's answer.
  EXPECT_TRUE(LoadingShown());
  AnswerAds("IsShowQuenvoResult", u"true");
  tw.RunFrames(2);
  EXPECT_FALSE(LoadingShown());
  ASSERT_EQ(Popups().size(), 1u);
  EXPECT_NE(Popups().back().find(Utf8(dm()->GetPopupMessage(u"viewADS"))), std::string::npos) << Popups().back();
  TapPopup("btnOK");
  EXPECT_EQ(act->calls.back().method, "ShowQuenvo");
  AnswerAds("ShowQuenvoResult", u"true");
  ASSERT_TRUE(RunUntilReceived("AdvertisementReward", 1));
  EXPECT_EQ(LastData("AdvertisementReward"), R"({"Type":1})");
  // Waiting for idle after the first claim lets a duplicate show up in the count.
  ASSERT_TRUE(RunUntilIdle());
  EXPECT_EQ(server.Count("AdvertisementReward"), 1u);
  EXPECT_EQ(server.Count("BuyPlayerCard"), 0u);
}

TEST_F(AdsBridge, FreeCardVideoBuysTheFreeCard) {
  ads()->GoAds(true);
  AnswerAds("IsShowQuenvoResult", u"true");
  tw.RunFrame();
  ASSERT_EQ(Popups().size(), 1u);
  EXPECT_NE(Popups().back().find(Utf8(dm()->GetPopupMessage(u"viewADS_Free"))), std::string::npos);
  TapPopup("btnOK");
  AnswerAds("ShowQuenvoResult", u"true");
  ASSERT_TRUE(RunUntilReceived("BuyPlayerCard", 1));
  EXPECT_EQ(LastData("BuyPlayerCard"), R"({"ItemID":10004,"ItemCount":1})");
  // The free-card flag is used up by the claim.
  EXPECT_FALSE(ads()->m_bIsFreeCard);
}

TEST_F(AdsBridge, NoVideoAvailableClaimsNothingAndAsksNothing) {
  // Only the exact text "true" counts as a yes, so "True" is refused like an empty answer.
  for (const char16_t* answer : {u"false", u"", u"True", u"error"}) {
    trace.clear();
    ads()->GoAds(false);
    AnswerAds("IsShowQuenvoResult", answer);
    tw.RunFrames(2);
    EXPECT_TRUE(Popups().empty()) << Utf8(answer);
    EXPECT_FALSE(LoadingShown()) << Utf8(answer);
  }
  EXPECT_EQ(act->Count("ShowQuenvo"), 0u);
  ExpectNoClaim();
}

TEST_F(AdsBridge, FailedOrCancelledVideoClaimsNothing) {
  for (const char16_t* result : {u"false", u"", u"error: no fill"}) {
    ads()->GoAds(true);
    AnswerAds("IsShowQuenvoResult", u"true");
    tw.RunFrame();
    TapPopup("btnOK");
    AnswerAds("ShowQuenvoResult", result);
    // A failed video must drop the free-card flag as well, not just skip the claim.
    EXPECT_FALSE(ads()->m_bIsFreeCard) << Utf8(result);
  }
  ads()->GoAds(false);
  AnswerAds("IsShowQuenvoResult", u"true");
  tw.RunFrame();
  // The loop above has already shown videos, so Cancel is checked against the count taken here,
  // not against zero.
  const size_t shows = act->Count("ShowQuenvo");
  TapPopup("btnCancel");
  EXPECT_EQ(act->Count("ShowQuenvo"), shows);
  ExpectNoClaim();
}

TEST_F(AdsBridge, AnotherPopupHandleShowsNoVideo) {
  // The popup callback receives a handle, and 1 is not the one the video popup uses.
  ads()->OnPopupOK(1);
  EXPECT_EQ(act->Count("ShowQuenvo"), 0u);
}

class AnalyticsBridge : public PlatformFixture {};

TEST_F(AnalyticsBridge, StartThenUserPauseResumeAndLevelUp) {
  Start();
  EXPECT_EQ(sdk->calls, (std::vector<std::string>{"debug off", "init Gd5uVnzS7hTwQa8K Mt3wXkqP9eLbYr2D 277 userlog"}));
  // Drops the start calls, so the next list begins with the account.
  sdk->calls.clear();
  KVTWebServer::SetAccount(u"acc-5");
  tw->SetPaused(true);
  tw->SetPaused(false);
  tw->SetPaused(true);
  KVTAnalyticsManager::inst()->SetLevelup(12);
  KVTAnalyticsManager::inst()->SetMoneyAcquisition(7, u"SP", 10, 3);
  // The user id and a first activation come before the first deactivation. The recorder leaves out
  // the last two acquisition arguments, so 10 and 3 do not appear.
  EXPECT_EQ(sdk->calls, (std::vector<std::string>{"user acc-5 campaign", "activation", "deactivation", "activation",
                                                  "deactivation", "levelup 12", "acquisition 7 SP"}));
}

TEST_F(AnalyticsBridge, FailedStartIsLoggedAndCallsGoOn) {
  // Must be set before Start(), which runs the initialisation that returns it.
  sdk->initResult = -3;
  LogCapture log;
  Start();
  EXPECT_TRUE(log.Contains("Analytics 초기화 실패"));
  tw->SetPaused(true);
  EXPECT_EQ(sdk->calls.back(), "deactivation");
}

TEST_F(AnalyticsBridge, GameServicesSignInReachesTheLoginScreen) {
  Start();
  LoginRecorder* login = InstallLogin();
  // The result is compared as text: "00" would equal zero as a number, yet it counts as a failure.
  for (const char16_t* result : {u"0", u"1", u"", u"00"})
    Answer(KVTGPGSManager::kTypeName, "GPGSLogin", result);
  EXPECT_EQ(login->google, (std::vector<bool>{true, false, false, false}));
  EXPECT_EQ(KVTGPGSManager::inst()->GetUserName(), u"");
}

}  // namespace
}  // namespace kvt::test
