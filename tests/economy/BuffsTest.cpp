// The buff notices, their overlay, the time-left text, buff icons and items in use, and the
// screens that raise the notices.
#include "EquipmentFixture.h"
#include "cards/growth/KVTCtrlPopupCardGet.h"
#include "economy/events/KVTCtrlBuffDesc.h"
#include "economy/events/KVTCtrlEventBuff.h"
#include "economy/events/KVTCtrlPopupBuffDisplay.h"
#include "economy/events/KVTCtrlUsingItemInfo.h"
#include "economy/events/KVTTimeLeft.h"

namespace kvt::test {
namespace {

namespace text = engine::text;

class Buffs : public EquipmentFixture {
 protected:
  void SetUp() override {
    LoginEquipped({{3001, 1000}, {3002, 1000, 3, 0, 10, 30, 1, 0, 0, 2}}, {{3001, 1, 1, 1, 2, 0, 1}});
    // The overlay on its own: no collection book behind its new-collectible check.
    KVTCtrlPopupBuffDisplay::m_checkCurrentEnable = nullptr;
    // Both hooks are static, so a value left by an earlier test would still be in force here. They
    // are cleared after the login, which makes the overlay's check find nothing unless a test sets
    // its own hooks.
    KVTCtrlPopupBuffDisplay::m_canRegister = nullptr;
  }
  // Tests put lambdas in these hooks that refer to their local variables, so the hooks must not
  // outlive the test.
  ~Buffs() override {
    KVTCtrlPopupBuffDisplay::m_checkCurrentEnable = nullptr;
    KVTCtrlPopupBuffDisplay::m_canRegister = nullptr;
  }
  // Looked up again on each use, so no test keeps a pointer to the control.
  KVTCtrlPopupBuffDisplay* overlay() { return cm()->GetCtrl<KVTCtrlPopupBuffDisplay>(eCtrl::PopupBuffDisplay); }
  bool OverlayShown() { return overlay()->sceneObject()->IsActive(); }
  // Names of the notices shown now, in list order.
  std::vector<std::string> ShownNotices() {
    std::vector<std::string> out;
    const KVTCtrlList* list = overlay()->m_ctrlView.Get();
    // The list can hold empty slots, hidden notices and children named "remove"; none of these
    // counts as a notice on show.
    for (int i = 0; i < list->GetChildCount(); ++i)
      if (engine::SceneObject* o = list->GetChild(i); o && o->IsActive() && o->name() != "remove") out.push_back(o->name());
    return out;
  }
  std::string Period() { return Str(u"label", u"period") + ": "; }
  // Builds a control under the control manager and runs one frame before handing it out, so that
  // its start-up work is done before the test sets any data.
  template <class T>
  T* Make(engine::SceneObject* (*make)(engine::SceneObject*, const std::string&)) {
    engine::SceneObject* o = make(cm()->sceneObject(), "Probe");
    tw.RunFrame();
    return o->GetComponent<T>();
  }
};

TEST_F(Buffs, RaisingTheSameKindAgainReusesAndRestartsItsNoticeOtherKindsStack) {
  overlay()->SetPopupEventBuff(6, 0.5f);
  KVTCtrlBuffDesc* first = overlay()->GetNotice(6);
  ASSERT_NE(first, nullptr);
  // This is long enough to use up the half-second delay and then part of the notice's own time, so
  // the next check sees a timer that is really running.
  tw.RunSeconds(1.5f);
  EXPECT_LT(first->m_popupTime, 3.0f);
  overlay()->SetPopupEventBuff(6, 0.5f);
  // The same pointer proves that the notice was reused. Its time is back at 3 and its delay is
  // close to 0.5 again, so a repeated raise starts the whole sequence over.
  EXPECT_EQ(overlay()->GetNotice(6), first);
  EXPECT_FLOAT_EQ(first->m_popupTime, 3.0f);
  EXPECT_GT(first->m_delayTime, 0.4f);
  overlay()->SetPopupEventBuff(7, 0.0f);
  // Kind 6 was raised twice but appears once, and kind 7 is added after it.
  EXPECT_EQ(ShownNotices(), (std::vector<std::string>{"6", "7"}));
  EXPECT_EQ(Utf8(first->m_lblTitle->text), Str(u"buffEvent", 6));
  EXPECT_EQ(first->m_sprIcon->spriteName, "Icon_Item_BuffEvent6");
}

TEST_F(Buffs, ANoticeWaitsItsDelayShowsTwoSecondsFadesInFiveFramesAndTheOverlayFollows) {
  overlay()->SetPopupEventBuff(6, 0.5f);
  KVTCtrlBuffDesc* notice = overlay()->GetNotice(6);
  ASSERT_NE(notice, nullptr);
  const double start = tw->time().time;
  // Each moment is recorded on the first frame where its condition holds, with -1 meaning not seen
  // yet.
  double visibleAt = -1, fadeAt = -1, hiddenAt = -1, overlayHiddenAt = -1;
  std::vector<float> fade;
  // The frame limit ends the loop if the overlay never hides; the checks below then fail instead
  // of the test hanging.
  for (int frame = 0; frame < 400 && overlayHiddenAt < 0; ++frame) {
    tw.RunFrame();
    const double t = tw->time().time - start;
    const bool shown = notice->sceneObject()->IsActive();
    if (shown && visibleAt < 0 && notice->m_alpha == 1.0f) visibleAt = t;
    // An alpha below 1 counts as fading only once the notice has been fully visible, so the
    // waiting phase before it is not recorded as a fade.
    if (shown && notice->m_alpha < 1.0f && visibleAt >= 0) {
      if (fadeAt < 0) fadeAt = t;
      fade.push_back(notice->m_alpha);
    }
    if (!shown && hiddenAt < 0) hiddenAt = t;
    if (!OverlayShown() && overlayHiddenAt < 0) overlayHiddenAt = t;
  }
  EXPECT_NEAR(visibleAt, 0.5, 2 * kFrame);
  EXPECT_NEAR(fadeAt - visibleAt, 2.0, 2 * kFrame);
  // Five steps of 0.2 lead from 1 down to 0, and the last step at 0 is still seen on an active
  // object. The notice is therefore hidden only after it has become fully transparent.
  ASSERT_EQ(fade.size(), 5u);
  const float expected[] = {0.8f, 0.6f, 0.4f, 0.2f, 0.0f};
  for (size_t i = 0; i < 5; ++i) EXPECT_NEAR(fade[i], expected[i], 1e-5) << i;
  // hiddenAt takes the first frame on which the object is inactive. A notice switched off during
  // its delay would set it too early, so this check also requires the object to stay active while
  // it waits.
  EXPECT_GE(hiddenAt, fadeAt);
  // The overlay may take one more frame than its last notice, as it closes only after finding none
  // left.
  EXPECT_LE(overlayHiddenAt - hiddenAt, kFrame + 1e-6);
}

TEST_F(Buffs, AfterHidingEveryNoticeOnlyTheNewOnesShow) {
  overlay()->SetPopupEventBuff(1, 0.0f);
  overlay()->SetPopupEventBuff(2, 0.1f);
  // The second notice is still in its 0.1 second delay at this point. Hiding must cancel waiting
  // notices as well as visible ones, or kind 2 would turn up beside kind 3.
  overlay()->OnSetDisableAll();
  overlay()->SetPopupEventBuff(3, 0.0f);
  tw.RunFrames(2);
  EXPECT_EQ(ShownNotices(), (std::vector<std::string>{"3"}));
}

TEST_F(Buffs, AnAssociationNoticeShowsItsBenefitTimesTheLevel) {
  // Id 10002 leads to the text key "assBuff2Benefit" and to the icon "Icon_Buff2", so the last
  // digit picks both. Level 4 gives the benefit 4.0 in the title.
  overlay()->SetPopupAssosiationBuff(10002, 4, 0.3f);
  KVTCtrlBuffDesc* notice = overlay()->GetNotice(10002);
  ASSERT_NE(notice, nullptr);
  EXPECT_EQ(Utf8(notice->m_lblTitle->text), Utf8(text::Format(dm()->GetString(u"label", u"assBuff2Benefit"), 4.0f)));
  EXPECT_EQ(notice->m_sprIcon->spriteName, "Icon_Buff2");
  // An id past the buildings reads no benefit table entry.
  overlay()->SetPopupAssosiationBuff(10009, 4, 0.0f);
  ASSERT_NE(overlay()->GetNotice(10009), nullptr);
  // The level is also 4 here, so a title without that digit shows that no benefit was worked out,
  // while the notice itself still appears.
  EXPECT_EQ(Utf8(overlay()->GetNotice(10009)->m_lblTitle->text).find('4'), std::string::npos);
}

TEST_F(Buffs, TheTimeLeftTextUsesDaysHoursOrMinutesAndSeconds) {
  // The largest unit that fits picks the form: 90 seconds is 1 minute 30, 7500 seconds is 2 hours
  // 5 minutes, and 93600 seconds is 1 day 2 hours. A negative time is shown as 0 minutes 0
  // seconds.
  struct Case { double seconds; std::u16string left; } cases[] = {
      {90, text::Format(u"{0}{1} {2}{3}", 1, dm()->GetString(u"time", u"min"), 30, dm()->GetString(u"time", u"sec"))},
      {2 * 3600 + 5 * 60, text::Format(dm()->GetString(u"remainTime", u"hour"), 2, 5)},
      {26 * 3600, text::Format(dm()->GetString(u"remainTime", u"day"), 1, 2)},
      {-5, text::Format(u"{0}{1} {2}{3}", 0, dm()->GetString(u"time", u"min"), 0, dm()->GetString(u"time", u"sec"))},
  };
  for (const Case& c : cases) EXPECT_EQ(Utf8(kvt::economy::TimeLeftText(c.seconds)), Period() + Utf8(c.left)) << c.seconds;
}

TEST_F(Buffs, ABuffIconCountsDownAndHidesAfterItsTimeEvenWithUnknownKindsOrNegativeSeconds) {
  // Kind 99 has no special role in the countdown and must run like kind 6. The third row starts at
  // -30 seconds, so its time is already over and the icon has to hide.
  struct Case { int kind; int seconds; bool shownAfterASecond; } cases[] = {{6, 90, true}, {99, 90, true}, {3, -30, false}};
  for (const Case& c : cases) {
    auto* icon = Make<KVTCtrlEventBuff>(&KVTCtrlEventBuff::Make);
    CBuffEventInfo info;
    info.SetInt(eKVTMSGBuffEventInfo::BuffEventID, c.kind);
    info.SetInt(eKVTMSGBuffEventInfo::BuffEventCool, c.seconds);
    icon->SetEventBuffData(info);
    tw.RunSeconds(1.0f);
    EXPECT_EQ(icon->sceneObject()->IsActive(), c.shownAfterASecond) << c.kind;
    if (c.shownAfterASecond) {
      // Searching backwards from position 0 can match only at the start, so this tests for the
      // prefix without fixing the seconds left, which depend on the frames run.
      EXPECT_EQ(Utf8(icon->m_strDesc).rfind(Period(), 0), 0u) << c.kind;
      icon->OnClickBuffInfo();
      EXPECT_EQ(icon->m_popupBuffDesc->m_lblDesc->text, icon->m_strDesc);
    }
    // Destroying the icon and running a frame clears it away before the next row builds another
    // object with the same name.
    tw->Destroy(icon->sceneObject());
    tw.RunFrame();
  }
}

TEST_F(Buffs, AnItemInUseAlreadyPastIsHiddenAndAnItemIdZeroLeavesTheRowAsItWas) {
  auto* row = Make<KVTCtrlUsingItemInfo>(&KVTCtrlUsingItemInfo::Make);
  tw.RunSeconds(2.0f);
  // The club data is made 100 seconds old while the item has 60 seconds left, so 60 - 100 is below
  // zero. The row must hide and store 0, not -40.
  KVTCardManager::m_fLastUpdateTime = static_cast<float>(tw->time().time) - 100.0f;
  club()->m_cMyClubInfo.SetInt(eKVTMSGClubInfo::AddExpItem, 10001);
  club()->m_cMyClubInfo.SetInt(eKVTMSGClubInfo::AddExpCool, 60);
  row->SetUsingItemInfo(55);
  EXPECT_FALSE(row->sceneObject()->IsActive());
  EXPECT_EQ(row->m_fRemainTime, 0.0f);

  // The first part hid the row, so it is shown again and given a marker name. Item id 0 must
  // return before touching either, even though 600 seconds are set for it.
  row->sceneObject()->SetActive(true);
  row->m_strName = u"kept";
  KVTCardManager::m_fLastUpdateTime = static_cast<float>(tw->time().time);
  club()->m_cMyClubInfo.SetInt(eKVTMSGClubInfo::QuickViewItem, 0);
  club()->m_cMyClubInfo.SetInt(eKVTMSGClubInfo::QuickViewCool, 600);
  row->SetUsingItemInfo(57);
  EXPECT_TRUE(row->sceneObject()->IsActive());
  EXPECT_EQ(Utf8(row->m_strName), "kept");
  EXPECT_EQ(Utf8(row->m_lblDesc->text), "");
}

TEST_F(Buffs, ANewCollectibleCheckWithNothingToRegisterLeavesTheOverlayHidden) {
  // With both hooks empty there is nothing to run and nothing to register, so no notice is made
  // and the overlay is not opened.
  overlay()->CheckNewPlayer();
  tw.RunFrames(3);
  EXPECT_FALSE(OverlayShown());
  EXPECT_EQ(overlay()->GetNotice(KVTCtrlPopupBuffDisplay::kNewPlayerNotice), nullptr);

  bool checked = false;
  // The check takes a frame to finish, and the second hook answers true only after that. The
  // notice can appear only if the overlay waits for the routine to end before it asks whether
  // something can be registered.
  KVTCtrlPopupBuffDisplay::m_checkCurrentEnable = [&checked]() -> engine::Routine {
    co_await engine::WaitFrame{};
    checked = true;
  };
  KVTCtrlPopupBuffDisplay::m_canRegister = [&checked] { return checked; };
  overlay()->CheckNewPlayer();
  tw.RunFrames(3);
  KVTCtrlBuffDesc* notice = overlay()->GetNotice(KVTCtrlPopupBuffDisplay::kNewPlayerNotice);
  ASSERT_NE(notice, nullptr);
  EXPECT_EQ(Utf8(notice->m_lblTitle->text),
            Str(u"notices", u"newRegister1") + "!\n" + Str(u"notices", u"goClubmanager"));
  EXPECT_EQ(notice->m_sprIcon->spriteName, "Icon_Item_card");
}

// Every screen that raises a notice, with the kind and the delay it asks for.
TEST_F(Buffs, EveryRaiserShowsItsKindAfterItsDelay) {
  // The kinds raised below are 4 to 8, and each of them is switched on here first.
  SetBuffs({4, 5, 6, 7, 8});
  struct Case {
    const char* raiser;
    std::function<void()> raise;
    int kind;
    float delay;
  };
  // The order of the rows matters: the last one only changes the mode of the card screen that the
  // row before it has opened. It goes to mode 0 first, so that entering mode 3 is a real change.
  const std::vector<Case> cases = {
      {"item details", [&] { desc()->SetPopupByPlayer(detail()->sceneObject(), 3002, 0); }, 6, 0.7f},
      {"item socket", [&] { desc()->SetPopupByPlayer(detail()->sceneObject(), 3001, 1); }, 8, 0.5f},
      {"storage combination", [&] {
         OpenStorage({{11, 1, 0}, {12, 1, 0}});
         storage()->OnClickSelected(11);
         storage()->OnClickCombine();
       }, 7, 0.5f},
      {"card screen grade-up", [&] {
         OpenCards();
         TapCard(3002);
         screen()->SetMode(1);
       }, 4, 0.5f},
      {"card screen combination", [&] { screen()->SetMode(0); screen()->SetMode(3); }, 5, 0.5f},
  };
  for (const Case& c : cases) {
    // Old notices are hidden and the item popup is closed before each row, so an active notice
    // must come from the screen under test.
    overlay()->OnSetDisableAll();
    desc()->OnClickExit();
    c.raise();
    KVTCtrlBuffDesc* notice = overlay()->GetNotice(c.kind);
    ASSERT_NE(notice, nullptr) << c.raiser;
    EXPECT_TRUE(notice->sceneObject()->IsActive()) << c.raiser;
    // One frame of tolerance is allowed, because a row may run frames while its screen opens and
    // the delay is already counting down.
    EXPECT_NEAR(notice->m_delayTime, c.delay, kFrame + 1e-4f) << c.raiser;
  }
  // The card reveal's close runs the new-collectible check.
  KVTCtrlPopupBuffDisplay::m_canRegister = [] { return true; };
  overlay()->OnSetDisableAll();
  auto* reveal = cm()->GetCtrl<KVTCtrlPopupCardGet>(eCtrl::PopupCardGet);
  ASSERT_NE(reveal, nullptr);
  // The reveal is put into its state by hand, without opening any cards, so that OnClickExit goes
  // on to close it.
  reveal->sceneObject()->SetActive(true);
  if (reveal->m_trmSkipText) reveal->m_trmSkipText->SetActive(true);
  reveal->m_nOpenCount = 1;
  reveal->OnClickExit();
  tw.RunFrames(2);
  KVTCtrlBuffDesc* notice = overlay()->GetNotice(KVTCtrlPopupBuffDisplay::kNewPlayerNotice);
  ASSERT_NE(notice, nullptr);
  EXPECT_TRUE(notice->sceneObject()->IsActive());
}

}  // namespace
}  // namespace kvt::test
