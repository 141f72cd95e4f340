// The options screen (each setting written and read back across a restart, the account label,
// the confirmations and their answers) and the web page popup over the recorded web view.
#include <gtest/gtest.h>

#include "data/KVTGlobal.h"
#include "engine/ui/InputRouter.h"
#include "engine/ui/ToggleSwitch.h"
#include "modes/KVTCtrlPopupDailyCheck.h"
#include "modes/KVTCtrlWebView.h"
#include "modes/KVTPanelOption.h"
#include "platform/PlatformFixture.h"
#include "server/KVTCtrlPopupCoupon.h"
#include "shell/KVTCtrlPopupLanguage.h"

namespace kvt::test {
namespace {

// Drives the options screen on a scripted device. A test that needs the screen calls Start and
// then Open; after Restart it must call Open again, because Restart brings the client up without
// entering the screen.
class Options : public PlatformFixture {
 protected:
  ~Options() override {
    // These are static and outlive the test's world. A kept web view day could hold the event page
    // closed in a later test, and a kept height would change the page margins.
    KVTPanelManager::m_IsEcoMode = false;
    KVTGlobal::orignalHeight = 0;
    KVTAndroidManager::m_szWebViewTime = KVTAndroidManager::kNoDay;
  }
  KVTPanelOption* screen() { return pm()->GetPanel<KVTPanelOption>(eKVTPanel::Option); }
  void Open() {
    Login(3);
    tw.RunSeconds(3.1f);
    pm()->SetCurPanel(eKVTPanel::Option);
    tw.RunFrames(3);
    ASSERT_EQ(pm()->GetCurPanel(), eKVTPanel::Option);
    // Drops what login and entry traced, so the checks on popups and toasts start from an empty
    // record.
    trace.clear();
  }
  void Restart() {
    tw.Restart();
    StartClient();
    // The new activity has an empty call record, so calls made before the restart no longer count.
    // It is put in place before Start.
    act = std::make_shared<device::ScriptedActivity>();
    Start();
  }
  // Goes through the input router, so a tap can be refused, and the reason is then printed. The
  // second of waiting at the end lets the next tap fall outside the button cool-down.
  void TapObj(engine::SceneObject* obj) {
    ASSERT_NE(obj, nullptr);
    ASSERT_TRUE(engine::ui::InputRouter::Tap(obj)) << engine::ui::InputRouter::LastRefusal() << " " << obj->Path();
    tw.RunFrames(2);
    tw.RunSeconds(1.0f);
  }
  engine::SceneObject* Part(const std::string& path) { return screen()->sceneObject()->Find(path); }
  bool ToggleOn(const std::string& path) { return Part(path)->GetComponent<engine::ui::ToggleSwitch>()->value(); }
  // Builds the text under which a confirmation is recorded. The handle is the number that
  // OnPopupOK later receives, and it decides what the answer does.
  std::string Confirm(int handle, const char16_t* key) {
    return "Confirm handle " + std::to_string(handle) + ": " + Utf8(dm()->GetPopupMessage(key));
  }
};

TEST_F(Options, VolumesArePutIntoTheOptionFileAndReadBackAfterARestart) {
  Start();
  Open();
  screen()->m_sliderBGM->SetValue(0.3f);
  screen()->m_sliderEffect->SetValue(0.6f);
  EXPECT_FLOAT_EQ(KVTDataManager::m_fVolumeBGM, 0.3f);
  EXPECT_FLOAT_EQ(KVTDataManager::m_fVolumeEffect, 0.6f);
  const std::optional<std::string> line = FileLine(u"Option.inl");
  ASSERT_TRUE(line);
  Restart();
  // Checked before Open, so the volumes must be loaded at start and not by the screen. The 0.01
  // leaves room for rounding on the way through the file.
  EXPECT_NEAR(KVTDataManager::m_fVolumeBGM, 0.3f, 0.01f);
  EXPECT_NEAR(KVTDataManager::m_fVolumeEffect, 0.6f, 0.01f);
  Open();
  EXPECT_NEAR(screen()->m_sliderBGM->value(), 0.3f, 0.01f);
  EXPECT_NEAR(screen()->m_sliderEffect->value(), 0.6f, 0.01f);
}

TEST_F(Options, PushSwitchIsStoredAndShownAfterARestart) {
  Start();
  Open();
  // Push starts switched on: btnTab2 is the on choice and btnTab1 the off choice.
  EXPECT_TRUE(ToggleOn("PushMenu/btnTab2"));
  TapObj(Part("PushMenu/btnTab1"));
  EXPECT_EQ(android()->IsFCMRegister(), 0);
  ASSERT_TRUE(RunUntilReceived("GCMUnregister", 1));
  Restart();
  Open();
  EXPECT_EQ(android()->IsFCMRegister(), 0);
  EXPECT_TRUE(ToggleOn("PushMenu/btnTab1"));
  EXPECT_FALSE(ToggleOn("PushMenu/btnTab2"));
  // Switches push back on first, so that the unknown choice 7 has a value of 1 to leave alone.
  screen()->OnClickPushAlarm(1);
  EXPECT_EQ(android()->IsFCMRegister(), 1);
  screen()->OnClickPushAlarm(7);  // no such choice
  EXPECT_EQ(android()->IsFCMRegister(), 1);
}

TEST_F(Options, EcoModeSwitch) {
  Start();
  Open();
  // Indexes 5 and -1 follow 1 and 0 and must show the same mode as the step before them.
  const std::pair<int, bool> steps[] = {{1, true}, {5, true}, {0, false}, {-1, false}, {1, true}};
  for (const auto& [idx, eco] : steps) {
    screen()->OnClickEcoMode(idx);
    EXPECT_EQ(KVTPanelManager::m_IsEcoMode, eco) << idx;
  }
}

TEST_F(Options, LanguageSwitchIsKeptAcrossARestart) {
  Start();
  Open();
  EXPECT_TRUE(ToggleOn("Language/btnTab1"));  // KOR
  // Tapping the language that is already lit still opens the popup. The change itself is made
  // there, by a choice followed by Apply.
  TapObj(Part("Language/btnTab1"));
  auto* popup = cm()->GetCtrl<KVTCtrlPopupLanguage>(eCtrl::PopupLanguage);
  ASSERT_TRUE(cm()->IsShown(eCtrl::PopupLanguage));
  tw.RunFrame();
  popup->OnClickLanguage(static_cast<int>(eDataString::ENG));
  popup->OnClickApply();
  EXPECT_EQ(KVTDataManager::GetCurrentLang(), eDataString::ENG);
  Restart();
  // Read before Open, so the stored language has to be in force from the start and not only once
  // the screen is entered.
  EXPECT_EQ(KVTDataManager::GetCurrentLang(), eDataString::ENG);
  Open();
  EXPECT_TRUE(ToggleOn("Language/btnTab2"));
}

TEST_F(Options, AccountLabel) {
  Start();
  AnswerAndroid("AndroidUUID", u"0f8fad5b-d9cb-469f-a165-70867728950e");
  // Both ids are set, so the label has to choose by the guest flag: the masked device id for a
  // guest, the user id for a member.
  pomel()->m_szUserID = u"pomel-user-7";
  android()->SetGuestLogin(1);
  Open();
  // A guest's device id is its only credential: only its ends are shown.
  EXPECT_EQ(screen()->m_lblAccount->text, u"0f8f************************950e");
  // A guest is offered the link but neither logout nor withdrawal; for a member it is the other
  // way round.
  EXPECT_TRUE(Part("PomelLink")->IsActive());
  EXPECT_FALSE(Part("PomelLogout")->IsActive());
  EXPECT_FALSE(Part("Secession")->IsActive());
  EXPECT_FALSE(Part("GoogleLink")->IsActive());
  android()->SetGuestLogin(0);
  // Leaves the screen and enters it again, so that the label and the buttons are set up from the
  // changed guest flag.
  pm()->SetCurPanel(eKVTPanel::Home);
  tw.RunFrames(3);
  pm()->SetCurPanel(eKVTPanel::Option);
  tw.RunFrames(3);
  EXPECT_EQ(screen()->m_lblAccount->text, u"pomel-user-7");
  EXPECT_FALSE(Part("PomelLink")->IsActive());
  EXPECT_TRUE(Part("PomelLogout")->IsActive());
  EXPECT_TRUE(Part("Secession")->IsActive());
  EXPECT_TRUE(Part("btnCoupon")->IsActive());
}

TEST_F(Options, DeviceIdMask) {
  // Four characters stay readable at each end and the length is kept, so ten characters get two
  // stars and nine get one. With eight, the two ends would reveal the whole id, so everything is
  // starred.
  const std::pair<std::u16string, std::u16string> cases[] = {
      {u"0123456789", u"0123**6789"}, {u"012345678", u"0123*5678"}, {u"01234567", u"********"}, {u"", u""}};
  for (const auto& [id, shown] : cases) EXPECT_EQ(KVTPanelOption::MaskDeviceID(id), shown);
}

TEST_F(Options, LogoutEmptiesTheLoginFile) {
  Start();
  Open();
  // Written after login, so there is text in the file that only the logout can have emptied.
  KVTFile::Write(u"Login.inl", u"pomel,token");
  TapObj(Part("PomelLogout/btnLogout"));
  EXPECT_EQ(Popups().back(), Confirm(1, u"logout"));
  TapObj(cm()->sceneObject()->Find("PopupMsg/btnOK"));
  // Expects an empty line, not a missing file: FileLine must still return a value.
  EXPECT_EQ(FileLine(u"Login.inl"), std::optional<std::string>(""));
  EXPECT_EQ(act->Count("PomelLogout"), 1u);
}

TEST_F(Options, ConfirmationsAndAnswers) {
  Start();
  Open();
  android()->SetGuestLogin(0);
  screen()->OnClickPomelLink();  // not a guest: nothing to link
  EXPECT_TRUE(Popups().empty());
  android()->SetGuestLogin(1);
  screen()->OnClickPomelLink();
  EXPECT_EQ(Popups().back(), Confirm(0, u"pomelLink"));
  screen()->OnClickGoogleLink();
  EXPECT_EQ(Popups().back(), Confirm(0, u"googleLink"));
  screen()->OnClickLinkEmail();
  EXPECT_EQ(Popups().back(), "Warning handle 2: " + Utf8(dm()->GetPopupMessage(u"email")));
  // The answers are called directly, with no tap on the popup. Handle 2 opens the mail and 10
  // signs out, while 3 makes no call on the activity.
  screen()->OnPopupOK(2);
  EXPECT_EQ(act->calls.back(), (device::ActivityCall{"OpenGMail", {KVTGlobal::GetMailAddress()}}));
  screen()->OnPopupOK(10);
  EXPECT_EQ(act->calls.back().method, "PomelSignOut");
  const size_t calls = act->calls.size();
  screen()->OnPopupOK(3);
  EXPECT_EQ(act->calls.size(), calls);
  auto* login = pm()->GetPanel<KVTPanelLogin>(eKVTPanel::Login);
  ASSERT_NE(login, nullptr);
  // Handle 0 comes last because it leaves the options screen for the login panel.
  screen()->OnPopupOK(0);
  EXPECT_TRUE(login->m_bGuestChangeLogin);
  EXPECT_EQ(pm()->GetCurPanel(), eKVTPanel::Login);
}

TEST_F(Options, WithdrawalRefusedInAnAssociation) {
  Start();
  Open();
  // Any association id other than 0 is meant to block withdrawal. The refusal is a toast and no
  // confirmation opens, so there is no handle 10 to answer.
  club()->m_cMyClubInfo.SetInt(eKVTMSGClubInfo::AssociationID, 77);
  screen()->OnClickSecession();
  EXPECT_EQ(Toasts(), std::vector<std::string>{Utf8(dm()->GetString(u"serverMsg", 130))});
  EXPECT_TRUE(Popups().empty());
  club()->m_cMyClubInfo.SetInt(eKVTMSGClubInfo::AssociationID, 0);
  screen()->OnClickSecession();
  EXPECT_EQ(Popups().back(), Confirm(10, u"secession"));
}

TEST_F(Options, CouponAndDailyCheck) {
  Start();
  Open();
  TapObj(Part("btnCoupon"));
  EXPECT_TRUE(cm()->IsShown(eCtrl::PopupCoupon));
  // Closes the coupon popup before the next tap, so that it does not lie over the daily check
  // button.
  cm()->SetShown(eCtrl::PopupCoupon, false);
  club()->m_nDailyCount = 4;
  club()->m_nDailyReward = 1;
  TapObj(Part("btnDailyCheck"));
  ASSERT_TRUE(cm()->IsShown(eCtrl::PopupDailyCheck));
  auto* daily = cm()->GetCtrl<KVTCtrlPopupDailyCheck>(eCtrl::PopupDailyCheck);
  EXPECT_TRUE(daily->m_ctrlItemDaily[3]->m_sprReward->sceneObject()->IsActive());  // day 4, given now
  // The reward flag serves one opening only. The first shows day 4, index 3, with the marker; the
  // second finds the flag at 0 and shows the check mark instead.
  EXPECT_EQ(club()->GetDailyReward(), 0);  // the flag was read
  daily->OnClickExit();
  TapObj(Part("btnDailyCheck"));
  EXPECT_FALSE(daily->m_ctrlItemDaily[3]->m_sprReward->sceneObject()->IsActive());
  EXPECT_EQ(daily->m_ctrlItemDaily[3]->m_sprCheckMark->alpha(), 1.0f);
}

// ---------------------------------------------------------------- web page popup

class WebPage : public Options {
 protected:
  // The recorded view is provided before a test calls Start, so the popup works on it and the test
  // can read what was loaded. The member initializer has already run when this body does.
  WebPage() { device::WebView::Provide(view); }
  // Withdraws the view, so that later tests do not get this one.
  ~WebPage() override { device::WebView::TakeProvided(); }
  KVTCtrlWebView* web() { return cm()->GetCtrl<KVTCtrlWebView>(eCtrl::PopupWebView); }
  bool Shown(const char* child) { return web()->sceneObject()->Find(child)->IsActive(); }
  std::u16string T(const char16_t* c, const char16_t* k) { return dm()->GetString(c, k); }
  std::shared_ptr<device::RecordedWebView> view = std::make_shared<device::RecordedWebView>();
};

TEST_F(WebPage, EventPageAndTheDoNotShowTodayDay) {
  Start();
  Open();
  std::u16string today = u"2026-05-01";
  // Replaces the clock, so that the test decides when the day changes.
  KVTAndroidManager::Today = [] { return std::u16string(u"2026-05-01"); };
  // The second argument picks the rule: 1 respects the stored day and may stay closed, 0 opens in
  // any case. The toggle is lit when the stored day equals today.
  web()->OpenWebView(eWebViewType::Event, 1);
  ASSERT_TRUE(cm()->IsShown(eCtrl::PopupWebView));
  EXPECT_EQ(view->Current(), T(u"url", u"eventPomel"));
  EXPECT_EQ(web()->m_lblTitle->text, T(u"label", u"eventPage"));
  EXPECT_FALSE(web()->m_toggle->value());
  EXPECT_TRUE(Shown("DoNotDisplay"));
  web()->OnClickDoNotDisplay();
  EXPECT_FALSE(cm()->IsShown(eCtrl::PopupWebView));
  EXPECT_FALSE(view->visible);
  EXPECT_EQ(KVTAndroidManager::m_szWebViewTime, today);
  const size_t loads = view->loaded.size();
  web()->OpenWebView(eWebViewType::Event, 1);  // chosen today: stays closed
  EXPECT_FALSE(cm()->IsShown(eCtrl::PopupWebView));
  EXPECT_EQ(view->loaded.size(), loads);
  web()->OpenWebView(eWebViewType::Event, 0);  // from the options screen: always
  EXPECT_TRUE(cm()->IsShown(eCtrl::PopupWebView));
  EXPECT_TRUE(web()->m_toggle->value());
  web()->OnClickExit();
  KVTAndroidManager::Today = [] { return std::u16string(u"2026-05-02"); };
  web()->OpenWebView(eWebViewType::Event, 1);  // the next day
  EXPECT_TRUE(cm()->IsShown(eCtrl::PopupWebView));
  EXPECT_FALSE(web()->m_toggle->value());
  // The options screen's button opens it the same way.
  web()->OnClickExit();
  TapObj(Part("btnEventPage"));
  EXPECT_TRUE(cm()->IsShown(eCtrl::PopupWebView));
}

TEST_F(WebPage, KindsSetTheViewUp) {
  Start();
  Open();
  // The top margin depends on this height, so it is fixed here to make the 105 in the table hold.
  KVTGlobal::orignalHeight = 1080;
  EXPECT_EQ(KVTCtrlWebView::TopMargin(), 105);
  // The event page has 105 in the last margin too, and it is the only one that shows DoNotDisplay.
  // The board button needs both Community and Korean. Signup takes its address from its parameter
  // plus one and its title from plus two: 0 gives signup1 and signup2.
  struct Case {
    eWebViewType type;
    int param;
    eDataString lang;
    const char16_t* url;
    std::u16string title;
    std::array<int, 4> margins;
    bool moves, notToday, board;
  } cases[] = {
      {eWebViewType::Community, 0, eDataString::KOR, u"communityPomel", T(u"url", u"communityPomel"), {10, 105, 10, 10}, true, false, true},
      {eWebViewType::Community, 0, eDataString::ENG, u"communityPomel", T(u"url", u"communityPomel"), {10, 105, 10, 10}, true, false, false},
      {eWebViewType::Event, 0, eDataString::KOR, u"eventPomel", T(u"label", u"eventPage"), {10, 105, 10, 105}, true, true, false},
      {eWebViewType::Signup, 0, eDataString::KOR, u"signup1", T(u"label", u"signup2"), {10, 105, 10, 10}, false, false, false},
      {eWebViewType::Signup, 1, eDataString::KOR, u"signup2", T(u"label", u"signup3"), {10, 105, 10, 10}, false, false, false},
  };
  for (const Case& c : cases) {
    // Set before opening, because the popup picks its buttons by the current language. The
    // expected address is looked up under the same language, while the titles were read when the
    // table was built.
    KVTDataManager::SetCurrentLang(c.lang);
    web()->OpenWebView(c.type, c.param);
    ASSERT_TRUE(cm()->IsShown(eCtrl::PopupWebView));
    EXPECT_EQ(view->Current(), T(u"url", c.url));
    EXPECT_EQ(web()->m_lblTitle->text, c.title);
    EXPECT_EQ(view->margins, c.margins);
    EXPECT_TRUE(view->visible);
    EXPECT_FALSE(view->transparent);
    EXPECT_EQ(view->userAgent, KVTCtrlWebView::kUserAgent);
    EXPECT_EQ(Shown("btnGoBack"), c.moves);
    EXPECT_EQ(Shown("btnGoForward"), c.moves);
    EXPECT_EQ(Shown("DoNotDisplay"), c.notToday);
    EXPECT_EQ(Shown("btnGoBoard"), c.board);
    web()->OnClickExit();
  }
  KVTDataManager::SetCurrentLang(eDataString::KOR);
  // Signup 2 opens nothing and leaves the kept address alone.
  web()->OpenWebView(eWebViewType::Community, 0);
  web()->OnClickExit();
  const size_t loads = view->loaded.size();
  web()->OpenWebView(eWebViewType::Signup, 2);
  web()->OpenWebView(eWebViewType::Signup, 0);
  // Two calls but one load: Signup 2 loads nothing and Signup 0 loads its page, yet szURL still
  // holds the community address.
  EXPECT_EQ(view->loaded.size(), loads + 1);
  EXPECT_EQ(web()->szURL, T(u"url", u"communityPomel"));
}

TEST_F(WebPage, HistoryButtonsAndTheBackKey) {
  Start();
  Open();
  web()->OpenWebView(eWebViewType::Community, 0);
  // The history buttons are brought up to date by a frame, so each check of them follows one.
  tw.RunFrame();
  auto enabled = [&](const char* b) { return web()->sceneObject()->Find(b)->GetComponent<engine::ui::ImageSwapButton>()->isEnabled(); };
  EXPECT_FALSE(enabled("btnGoBack"));
  EXPECT_FALSE(enabled("btnGoForward"));
  ASSERT_TRUE(RunUntilIdle());
  // The key is pressed only when nothing is loading, so that the page history alone decides what
  // it does.
  ASSERT_FALSE(LoadingShown());
  tw.PressBack();  // no history: the key closes the popup
  tw.RunFrames(2);
  EXPECT_FALSE(cm()->IsShown(eCtrl::PopupWebView));
  web()->OpenWebView(eWebViewType::Community, 0);
  // Adds a second page to the history. One step back therefore uses it up, which disables
  // btnGoBack and enables btnGoForward.
  web()->OnClickGoBoard();
  EXPECT_EQ(view->Current(), T(u"url", u"communityBoardPomel"));
  EXPECT_EQ(web()->szURL, T(u"url", u"communityBoardPomel"));
  tw.RunFrame();
  EXPECT_TRUE(enabled("btnGoBack"));
  tw.PressBack();  // history: the key does nothing
  tw.RunFrames(2);
  EXPECT_TRUE(cm()->IsShown(eCtrl::PopupWebView));
  web()->OnClickGoBack();
  tw.RunFrame();
  EXPECT_EQ(view->Current(), T(u"url", u"communityPomel"));
  EXPECT_FALSE(enabled("btnGoBack"));
  EXPECT_TRUE(enabled("btnGoForward"));
  web()->OnClickGoForward();
  EXPECT_EQ(view->Current(), T(u"url", u"communityBoardPomel"));
  // Hands the address to the activity and closes the popup. The step forward just before has
  // returned the view to the board page, so that is the address expected.
  web()->OnClickGoLink();
  EXPECT_FALSE(cm()->IsShown(eCtrl::PopupWebView));
  EXPECT_EQ(act->calls.back(), (device::ActivityCall{"OpenWepSite", {T(u"url", u"communityBoardPomel")}}));
}

TEST_F(WebPage, PageMessagesAreOnlyLogged) {
  Start();
  Open();
  web()->OpenWebView(eWebViewType::Community, 0);
  // Capturing starts after the page is open, so only the message below can supply the logged text.
  LogCapture log;
  const size_t calls = act->calls.size();
  // The word "close" would show at once if page messages were acted on, but the popup stays open
  // and the activity gets no call.
  view->PageMessage(u"close");
  EXPECT_TRUE(log.Contains("CallFromJS[close]"));
  EXPECT_TRUE(cm()->IsShown(eCtrl::PopupWebView));
  EXPECT_EQ(act->calls.size(), calls);
}

}  // namespace
}  // namespace kvt::test
