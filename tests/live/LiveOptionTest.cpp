// The live options popup (apply, close, the unapplied type dropped, volume, vibration, closing at
// the final whistle), the live screen's squad slow-down and quick view, the replayed tween, and
// the statistic bar on worked examples.
#include <gtest/gtest.h>

#include "data/KVTDataManager.h"
#include "live/KVTCtrlPopupLiveOption.h"
#include "live/KVTCtrlStatisticSlider.h"
#include "live/KVTLiveManager.h"
#include "live/KVTLiveState.h"
#include "live/KVTPanelLive.h"
#include "live/KVTTweenPlay.h"
#include "shell/KVTCtrlManager.h"
#include "shell/KVTPanelManager.h"
#include "server/ServerFixture.h"

namespace kvt::test {
namespace {

// Opens the live screen and its options popup on the server fixture and works them through their
// own handlers. Name type, speed, vibration and play state are static values shared by the popup,
// the screen and the match, so a test sets them, clicks, and reads them back. SetUp resets them
// before the screen is opened and TearDown resets them again, so no choice carries over to the
// next test.
class LiveOption : public ServerFixture {
 protected:
  void SetUp() override {
    server.AnswerCatalogue();
    tw.RunFrame();
    KVTLiveManager::ResetClassSettings();
    KVTLiveState::ResetClassSettings();
    pm()->SetCurPanel(eKVTPanel::Live);
    tw.RunFrames(2);
    // The panel gets two frames before its controls are fetched. Both lookups are checked fatally
    // because the tests use the pointers without asking.
    popup = KVTCtrlManager::inst()->GetCtrl<KVTCtrlPopupLiveOption>(eCtrl::PopupLiveOption);
    ASSERT_NE(popup, nullptr);
    screen = dynamic_cast<KVTPanelLive*>(pm()->GetEnablePanel(eKVTPanel::Live));
    ASSERT_NE(screen, nullptr);
    // Has to be a running state: the popup closes itself once the match is over, so the tests
    // could not keep it open.
    KVTLiveState::m_eCurPlayMode = ePlayState::PlayIng;
  }
  void TearDown() override {
    KVTLiveManager::ResetClassSettings();
    KVTLiveState::ResetClassSettings();
  }
  // The handler is called by hand, so the button is first put into the on state that a real press
  // would leave behind. A test that skipped the frame at the end would find the slider not filled
  // yet.
  void Open() {
    screen->m_btnOption->Set(true, false);
    screen->OnClickOption();
    tw.RunFrame();
  // the reserved update fills the slider
  }
  // Unlike the button above, the toggle is set with its notification, so the popup takes over the
  // new selection.
  void Press(int type) { popup->m_nameToggles[static_cast<size_t>(type)]->Set(true); }

  KVTCtrlPopupLiveOption* popup = nullptr;
  KVTPanelLive* screen = nullptr;
};

// The pressed type waits in m_iSelectIndex and reaches the shared setting only through apply. With
// 2 in force and 3 pressed, leaving keeps 2; the second round applies and gets 3.
TEST_F(LiveOption, OpeningSelectsTheCurrentTypeAndClosingDropsAnUnappliedOne) {
  KVTLiveManager::m_curNameViewType = 2;
  Open();
  ASSERT_TRUE(popup->sceneObject()->IsShown());
  EXPECT_TRUE(popup->m_nameToggles[2]->value());  // toggle "btnTab3"
  // The object names count from 1 while the index counts from 0.
  EXPECT_EQ(popup->m_nameToggles[2]->sceneObject()->name(), "btnTab3");
  Press(3);
  EXPECT_EQ(popup->m_iSelectIndex, 3);
  popup->OnClickExit();
  EXPECT_FALSE(popup->sceneObject()->IsShown());
  EXPECT_EQ(KVTLiveManager::m_curNameViewType, 2);
  EXPECT_FALSE(screen->m_btnOption->value());  // the screen was told
  Open();
  Press(3);
  popup->OnClickApply();
  EXPECT_EQ(KVTLiveManager::m_curNameViewType, 3);
  EXPECT_FALSE(popup->sceneObject()->IsShown());
}

TEST_F(LiveOption, VolumeAppliesAtOnceOnlyAfterTheSliderIsFilled) {
  // Two volumes are multiplied for the match sound: 0.5 overall x 0.8 from the slider = 0.4.
  KVTDataManager::m_fVolumeEffect = 0.5f;
  KVTDataManager::m_fVolumeLiveEffect = 0.3f;
  Open();
  EXPECT_FLOAT_EQ(popup->m_sliderEffect->value(), 0.3f);
  popup->m_sliderEffect->SetValue(0.8f);
  EXPECT_FLOAT_EQ(KVTDataManager::m_fVolumeLiveEffect, 0.8f);
  EXPECT_FLOAT_EQ(KVTLiveManager::inst()->m_audioVolume, 0.4f);
  // While the flag is off, a slider change counts as filling and not as a choice of the user, so
  // the stored 0.8 must survive the move to 0.1.
  popup->bInit = false;
  popup->m_sliderEffect->SetValue(0.1f);
  EXPECT_FLOAT_EQ(KVTDataManager::m_fVolumeLiveEffect, 0.8f);
  // Puts the overall volume back by hand, since the fixture resets only the live manager and the
  // live state.
  KVTDataManager::m_fVolumeEffect = 1.0f;
}

TEST_F(LiveOption, VibrationTogglesAndTheFinalWhistleClosesThePopup) {
  Open();
  // Toggle 1 means on and toggle 0 means off.
  popup->m_vibrationToggles[1]->Set(true);
  EXPECT_TRUE(KVTLiveManager::m_bVibrationAlram);
  popup->m_vibrationToggles[0]->Set(true);
  EXPECT_FALSE(KVTLiveManager::m_bVibrationAlram);
  // A type is left pressed but not applied, so the last check shows that closing at the whistle
  // drops it as leaving does.
  Press(1);
  KVTLiveState::m_eCurPlayMode = ePlayState::GameOver;
  tw.RunFrame();
  EXPECT_FALSE(popup->sceneObject()->IsShown());
  EXPECT_EQ(KVTLiveManager::m_curNameViewType, 0);
}

TEST_F(LiveOption, SquadPopupSlowsTheMatchDownUntilItCloses) {
  // A plain control, built inactive, stands in for the squad popup, as the test needs only its
  // opening and closing.
  tw->Build([&] { screen->m_ctrlSquad = tw->CreateObject("SquadPopup", screen->sceneObject(), false)->AddComponent<KVTCtrl>(); });
  KVTLiveManager::m_curUseQuickview = true;
  KVTLiveManager::m_fGameSpeed = 2.0f;
  screen->OnClickSquad();
  EXPECT_NEAR(KVTLiveManager::m_fGameSpeed, 1.9f, 1e-5f);  // the first step already in the click
  tw.RunFrame();
  EXPECT_NEAR(KVTLiveManager::m_fGameSpeed, 1.8f, 1e-5f);
  // From 1.8 it takes 16 steps of 0.1 to reach 0.2. The 20 frames go past that, so the speed has
  // to be held at the floor and must not fall to zero or below.
  tw.RunFrames(20);
  EXPECT_FLOAT_EQ(KVTLiveManager::m_fGameSpeed, 0.2f);
  // The button is put on without notifying, then the second click closes the popup. The old speed
  // returns and the button is switched off again.
  screen->m_btnSquad->Set(true, false);
  screen->OnClickSquad();  // closes it
  tw.RunFrame();
  EXPECT_FLOAT_EQ(KVTLiveManager::m_fGameSpeed, 2.0f);
  EXPECT_FALSE(screen->m_btnSquad->value());
}

// Without the item a click switches the quick view off, even if it was on, and leaves the speed
// alone. With the item each click flips it, between speed 2 and speed 1.
TEST_F(LiveOption, QuickViewOnlyWithAnActiveItem) {
  screen->m_bIsEnableQuickView = false;
  KVTLiveManager::m_curUseQuickview = true;
  KVTLiveManager::m_fGameSpeed = 1.0f;
  screen->OnClickQuickView();
  EXPECT_FALSE(KVTLiveManager::m_curUseQuickview);
  EXPECT_EQ(KVTLiveManager::m_fGameSpeed, 1.0f);
  screen->m_bIsEnableQuickView = true;
  screen->OnClickQuickView();
  EXPECT_TRUE(KVTLiveManager::m_curUseQuickview);
  EXPECT_EQ(KVTLiveManager::m_fGameSpeed, 2.0f);
  screen->OnClickQuickView();
  EXPECT_EQ(KVTLiveManager::m_fGameSpeed, 1.0f);
}

TEST_F(LiveOption, TweenPlayReplaysFromItsStartEachTimeShown) {
  engine::SceneObject* obj = nullptr;
  KVTTweenPlay* play = nullptr;
  tw->Build([&] {
    // Built inactive, so nothing plays before the components are in place. The position is set
    // before KVTTweenPlay is added, because it is the start that the object must return to.
    obj = tw->CreateObject("Banner", nullptr, false);
    obj->transform().localPosition = {1, 2, 3};
    auto* tween = obj->AddComponent<engine::ui::NamedTween>();
    tween->tweenName = "Show";
    tween->playAtStart = true;
    play = obj->AddComponent<KVTTweenPlay>();
  });
  obj->SetActive(true);
  EXPECT_EQ(play->mEventName, "Show");
  // Starting by itself is turned off on the tween, so that KVTTweenPlay alone decides when it
  // runs.
  EXPECT_FALSE(play->mEvent->playAtStart);
  EXPECT_TRUE(play->mEvent->isPlaying());
  // Stands for the place where a running tween might have left the object. Hiding must undo both
  // the shift and the turn, or the next showing would begin from here.
  obj->transform().localPosition = {9, 9, 9};
  obj->transform().localAngles = {0, 45, 0};
  obj->SetActive(false);
  EXPECT_FALSE(play->mEvent->isPlaying());
  EXPECT_EQ(obj->transform().localPosition, (engine::Vector3{1, 2, 3}));
  EXPECT_EQ(obj->transform().localAngles, (engine::Vector3{}));
}

TEST(LiveStatisticBar, RatingsWithBonusesAndCounts) {
  TestWorld tw;
  KVTCtrlStatisticSlider* bar = nullptr;
  tw->Build([&] { bar = KVTCtrlStatisticSlider::Build(tw->CreateObject("Bar")); });
  bar->SetStatistic(70.24f, 64.5f, 3.5f, -1.26f);
  EXPECT_EQ(bar->m_lblStats[0]->text, u"70.2");
  EXPECT_EQ(bar->m_lblStats[1]->text, u"64.5");
  EXPECT_EQ(bar->m_lblCondition[0]->text, u"+3.5");
  EXPECT_EQ(bar->m_lblCondition[1]->text, u"-1.3");
  // The user's share includes the bonuses: 70.24 + 3.5 = 73.74 out of 73.74 + 64.5 - 1.26 =
  // 136.98.
  EXPECT_NEAR(bar->m_sliderBase->value(), 73.74f / 136.98f, 1e-4f);
  EXPECT_NEAR(bar->m_sliderBase->value(), 0.538f, 5e-4f);
  bar->SetStatistic(50, 50, 0, 0);
  EXPECT_EQ(bar->m_lblCondition[0]->text, u"0.0");
  bar->SetStatistic(0, 0, 0, 0);
  // With nothing to divide by, the bar goes to the middle.
  EXPECT_FLOAT_EQ(bar->m_sliderBase->value(), 0.5f);
  bar->SetReaultStatistic(0, 0, false);
  EXPECT_EQ(bar->m_lblStats[0]->text, u"0");
  EXPECT_EQ(bar->m_lblStats[1]->text, u"0");
  EXPECT_FLOAT_EQ(bar->m_sliderBase->value(), 0.5f);
  bar->SetReaultStatistic(56, 44, true);
  EXPECT_EQ(bar->m_lblStats[0]->text, u"56%");
  EXPECT_EQ(bar->m_lblStats[1]->text, u"44%");
  EXPECT_NEAR(bar->m_sliderBase->value(), 0.56f, 1e-5f);
}

// The rating comparison: values with one decimal, a bonus above 0 with its plus sign and any
// other with its own sign, the bar at the user's share of all four values (0.5 when they add up
// to 0).
TEST(LiveStatisticBar, RatingShares) {
  struct Case {
    const char* what;
    float home, away, homeCondi, awayCondi;
    // Plain pointers are enough for the expected texts: the label holds a string object, so the
    // comparison is by content and not by address.
    const char16_t *stat0, *stat1, *condi0, *condi1;
    float bar;
  };
  // The sign follows the value and not the rounded text, so 0.04 prints as +0.0. For two penalties
  // the bar is (40 - 4) / (36 + 18). In the cancelling row 10 - 10 leaves a sum of 0, which takes
  // the middle position instead of a division.
  const Case cases[] = {
      {"equal sides", 50, 50, 0, 0, u"50.0", u"50.0", u"0.0", u"0.0", 0.5f},
      {"all zero", 0, 0, 0, 0, u"0.0", u"0.0", u"0.0", u"0.0", 0.5f},
      {"a bonus on one side", 30, 30, 6, 0, u"30.0", u"30.0", u"+6.0", u"0.0", 36.0f / 66.0f},
      {"penalties on both", 40, 20, -4, -2, u"40.0", u"20.0", u"-4.0", u"-2.0", 36.0f / 54.0f},
      {"a tiny bonus keeps its sign", 10, 10, 0.04f, 0, u"10.0", u"10.0", u"+0.0", u"0.0", 10.04f / 20.04f},
      {"a penalty cancelling the sums", 10, 0, -10, 0, u"10.0", u"0.0", u"-10.0", u"0.0", 0.5f},
      {"the opponent alone", 0, 20, 0, 5, u"0.0", u"20.0", u"0.0", u"+5.0", 0.0f},
  };
  TestWorld tw;
  KVTCtrlStatisticSlider* bar = nullptr;
  tw->Build([&] { bar = KVTCtrlStatisticSlider::Build(tw->CreateObject("Bar")); });
  // One bar serves all rows, so each call also has to replace what the row before it left.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    bar->SetStatistic(c.home, c.away, c.homeCondi, c.awayCondi);
    EXPECT_EQ(bar->m_lblStats[0]->text, c.stat0);
    EXPECT_EQ(bar->m_lblStats[1]->text, c.stat1);
    EXPECT_EQ(bar->m_lblCondition[0]->text, c.condi0);
    EXPECT_EQ(bar->m_lblCondition[1]->text, c.condi1);
    EXPECT_NEAR(bar->m_sliderBase->value(), c.bar, 1e-5f);
  }
}

// The count comparison: both values, with "%" in the percent form, the bar at the user's share
// (0.5 for two zeros); the condition labels are left as they were.
TEST(LiveStatisticBar, CountShares) {
  struct Case {
    const char* what;
    int home, away;
    bool percent;
    const char16_t *stat0, *stat1;
    float bar;
  };
  // The percent form only appends the sign and converts nothing: 5 against 0 reads 5% while the
  // bar is full. The bar is always the share of the sum, as in 3 / (3 + 1) = 0.75.
  const Case cases[] = {
      {"two zeros", 0, 0, false, u"0", u"0", 0.5f},
      {"a percentage", 56, 44, true, u"56%", u"44%", 0.56f},
      {"three to one", 3, 1, false, u"3", u"1", 0.75f},
      {"one to two", 1, 2, false, u"1", u"2", 1.0f / 3.0f},
      {"the opponent alone", 0, 7, false, u"0", u"7", 0.0f},
      {"the user alone, as a percentage", 5, 0, true, u"5%", u"0%", 1.0f},
  };
  TestWorld tw;
  KVTCtrlStatisticSlider* bar = nullptr;
  tw->Build([&] { bar = KVTCtrlStatisticSlider::Build(tw->CreateObject("Bar")); });
  // A text that no count call would write, so any touch of the label shows in the check after the
  // loop.
  bar->m_lblCondition[0]->text = u"kept";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    bar->SetReaultStatistic(c.home, c.away, c.percent);
    EXPECT_EQ(bar->m_lblStats[0]->text, c.stat0);
    EXPECT_EQ(bar->m_lblStats[1]->text, c.stat1);
    EXPECT_NEAR(bar->m_sliderBase->value(), c.bar, 1e-5f);
  }
  EXPECT_EQ(bar->m_lblCondition[0]->text, u"kept");
}

}  // namespace
}  // namespace kvt::test
