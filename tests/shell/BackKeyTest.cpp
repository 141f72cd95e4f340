// The back key: the order in which it closes popups, the modal blockers and their map order,
// what swallows it, the back button's own questions, and the give-up question of a match.
#include "ShellFixture.h"


namespace kvt::test {
namespace {

using P = eKVTPanel;

class BackKey : public ShellFixture {
 protected:
  void SetUp() override {
    tw.RunFrame();
    Walk({P::Home, P::Shop, P::Mail});
  }
};

TEST_F(BackKey, ClosesTheMessagePopupWithoutAnAnswerAndTheScreenStays) {
  AnswerRecorder* r = Receiver();
  cm()->ActivePopup(7, r->gameObject(), ePopupType::Confirm, u"question");
  tw.RunFrame();
  ASSERT_TRUE(cm()->IsActivePopup());
  Back();
  EXPECT_FALSE(cm()->IsActivePopup());
  EXPECT_EQ(pm()->GetCurPanel(), P::Mail);
  tw.RunFrames(5);
  EXPECT_TRUE(r->answers.empty());
  Back();  // now the screen's back action
  EXPECT_EQ(pm()->GetCurPanel(), P::Shop);
}

TEST_F(BackKey, TwoPopupsCloseLatestFirstThenTheScreenGoesBack) {
  engine::GameObject* first = OpenPopup(eCtrl::PopupVIP);
  engine::GameObject* second = OpenPopup(eCtrl::PopupCoupon);
  ASSERT_NE(second->FindChild("Collider"), nullptr);
  Back();
  EXPECT_FALSE(second->activeSelf());
  EXPECT_TRUE(first->activeSelf());
  EXPECT_EQ(pm()->GetCurPanel(), P::Mail);
  EXPECT_EQ(second->FindChild("Collider"), nullptr);  // the blocker is gone with the frame
  Back();
  EXPECT_FALSE(first->activeSelf());
  EXPECT_EQ(pm()->GetCurPanel(), P::Mail);
  EXPECT_TRUE(cm()->m_mapCollider.IsEmpty());
  Back();
  EXPECT_EQ(pm()->GetCurPanel(), P::Shop);
}

TEST_F(BackKey, MessagePopupClosesBeforeThePopupUnderIt) {
  engine::GameObject* dialog = OpenPopup(eCtrl::PopupVIP);
  cm()->ActivePopup(1, nullptr, ePopupType::Warning, u"notice");
  Back();
  EXPECT_FALSE(cm()->IsActivePopup());
  EXPECT_TRUE(dialog->activeSelf());
  Back();
  EXPECT_FALSE(dialog->activeSelf());
}

// The blocker map enumerates by slot: a freed slot is reused, so the entry enumerated last is
// not always the popup opened last.
TEST_F(BackKey, BlockerMapReusesTheFreedSlot) {
  engine::GameObject* a = OpenPopup(eCtrl::PopupVIP);
  engine::GameObject* b = OpenPopup(eCtrl::PopupCoupon);
  a->SetActive(false);
  cm()->ReleaseCollider(a);
  engine::GameObject* c = OpenPopup(eCtrl::PopupTip);  // takes a's slot
  Back();
  EXPECT_FALSE(b->activeSelf());
  EXPECT_TRUE(c->activeSelf());
  Back();
  EXPECT_FALSE(c->activeSelf());
}

TEST_F(BackKey, BlockerSetTwiceOrReleasedWithoutOneDoesNothing) {
  engine::GameObject* a = OpenPopup(eCtrl::PopupVIP);
  cm()->SetCollider(a);
  EXPECT_EQ(cm()->m_mapCollider.Count(), 1u);
  int blockers = 0;
  for (auto& child : a->children()) blockers += child->name() == "Collider";
  EXPECT_EQ(blockers, 1);
  engine::GameObject* none = Placeholder(eCtrl::PopupTip)->gameObject();
  cm()->ReleaseCollider(none);
  EXPECT_EQ(cm()->m_mapCollider.Count(), 1u);
  cm()->ReleaseCollider(a);
  cm()->ReleaseCollider(a);
  EXPECT_TRUE(cm()->m_mapCollider.IsEmpty());
}

TEST_F(BackKey, BlockerIsAFullScreenHitAreaAimedAtItsPopup) {
  engine::GameObject* a = OpenPopup(eCtrl::PopupVIP);
  engine::GameObject* blocker = a->FindChild("Collider");
  ASSERT_NE(blocker, nullptr);
  EXPECT_TRUE(engine::ui::UICamera::CanTouch(blocker));
  EXPECT_EQ(blocker->GetComponent<engine::ui::UIButtonMessage>()->target.Get(), a);
  EXPECT_FALSE(cm()->m_collider->activeSelf());  // the template stays hidden
}

TEST_F(BackKey, RevealPopupsKeepTheBackKey) {
  for (eCtrl reveal : {eCtrl::PopupCardGet, eCtrl::PopupEquipGet, eCtrl::PopupEquipUpgrade}) {
    engine::GameObject* o = OpenPopup(reveal);
    Back();
    Back();
    EXPECT_TRUE(o->activeSelf()) << CtrlName(reveal);
    EXPECT_EQ(pm()->GetCurPanel(), P::Mail);
    o->SetActive(false);
    cm()->ReleaseCollider(o);
  }
}

// A popup hidden by any path, without its own exit, loses its blocker with it: no stale entry
// can keep the back key swallowed.
TEST_F(BackKey, HidingAPopupAnyWayReleasesItsBlocker) {
  struct Way {
    const char* name;
    std::function<void(engine::GameObject*)> hide;
  };
  const Way ways[] = {
      {"SetActive", [](engine::GameObject* o) { o->SetActive(false); }},
      {"SetShown", [this](engine::GameObject*) { cm()->SetShown(eCtrl::PopupVIP, false); }},
      {"ToggleCtrl", [this](engine::GameObject*) { cm()->ToggleCtrl(eCtrl::PopupVIP); }},
  };
  for (const Way& way : ways) {
    SCOPED_TRACE(way.name);
    engine::GameObject* under = OpenPopup(eCtrl::PopupCoupon);
    engine::GameObject* top = OpenPopup(eCtrl::PopupVIP);
    way.hide(top);
    ASSERT_FALSE(top->activeSelf());
    ASSERT_EQ(cm()->m_mapCollider.Count(), 1u);
    EXPECT_EQ(cm()->m_mapCollider.Last()->second->parent(), under);
    Back();  // closes the popup under it
    EXPECT_FALSE(under->activeSelf());
    EXPECT_TRUE(cm()->m_mapCollider.IsEmpty());
    Back();  // and then the screen goes back
    EXPECT_EQ(pm()->GetCurPanel(), P::Shop);
    Enter(P::Mail);
  }
}

// Opened again after it was hidden, a popup gets a fresh blocker that works as the first did.
TEST_F(BackKey, APopupHiddenAndOpenedAgainHasOneWorkingBlocker) {
  engine::GameObject* a = OpenPopup(eCtrl::PopupVIP);
  a->SetActive(false);
  tw.RunFrame();
  OpenPopup(eCtrl::PopupVIP);
  int blockers = 0;
  for (auto& child : a->children()) blockers += child->name() == "Collider";
  EXPECT_EQ(blockers, 1);
  Back();
  EXPECT_FALSE(a->activeSelf());
  Back();
  EXPECT_EQ(pm()->GetCurPanel(), P::Shop);
}

TEST_F(BackKey, SwallowedWhileABlockingControlIsShown) {
  for (eCtrl blocking : {eCtrl::PopupLiveResult, eCtrl::PopupTutorial, eCtrl::Loading, eCtrl::PopupCheckMacro,
                         eCtrl::PopupWebView}) {
    Placeholder(blocking)->gameObject()->SetActive(true);
    Back();
    EXPECT_EQ(pm()->GetCurPanel(), P::Mail) << CtrlName(blocking);
    cm()->SetShown(blocking, false);
  }
  Back();
  EXPECT_EQ(pm()->GetCurPanel(), P::Shop);
}

TEST_F(BackKey, OnHomeAsksEndGameAndOKQuits) {
  Enter(P::Home);
  Back();
  ASSERT_TRUE(cm()->IsActivePopup());
  EXPECT_EQ(popup()->m_handle, 2);
  EXPECT_EQ(popup()->m_objRecive.Get(), back()->gameObject());
  EXPECT_EQ(popup()->m_lblContent[0]->text, dm()->GetPopupMessage(u"endGameOK"));
  TapPopup("btnOK");
  EXPECT_TRUE(tw->app().IsQuitRequested());
}

TEST_F(BackKey, OnHomeCancelKeepsTheGameRunning) {
  Enter(P::Home);
  Back();
  TapPopup("btnCancel");
  tw.RunFrames(3);
  EXPECT_FALSE(tw->app().IsQuitRequested());
  EXPECT_FALSE(cm()->IsActivePopup());
}

TEST_F(BackKey, OnSquadSubViewOnlyClosesTheView) {
  Enter(P::Squad);
  TestScreen* squad = screen(P::Squad);
  squad->m_bInView = true;
  KVTCardManager::m_bChangedLineup = true;  // not asked while a view closes
  Back();
  EXPECT_FALSE(squad->m_bInView);
  EXPECT_EQ(pm()->GetCurPanel(), P::Squad);
  EXPECT_FALSE(cm()->IsActivePopup());
  KVTCardManager::m_bChangedLineup = false;
  Back();
  EXPECT_EQ(pm()->GetCurPanel(), P::Mail);
}

TEST_F(BackKey, OnSquadWithUnsavedLineupOKSavesAndGoesBack) {
  Enter(P::Squad);
  KVTCardManager::m_bChangedLineup = true;
  KVTClubManager::inst()->m_cMyPlayerList.GetDirty();
  Back();
  ASSERT_TRUE(cm()->IsActivePopup());
  EXPECT_EQ(popup()->m_handle, 4);
  EXPECT_EQ(popup()->m_lblContent[0]->text, dm()->GetPopupMessage(u"saveOK"));
  TapPopup("btnOK");
  EXPECT_EQ(screen(P::Squad)->calls, std::vector<std::string>{"OnClickSaveSquadAll"});
  EXPECT_FALSE(KVTCardManager::m_bChangedLineup);
  EXPECT_FALSE(KVTClubManager::inst()->m_cMyPlayerList.GetDirty());
  EXPECT_EQ(pm()->GetCurPanel(), P::Mail);
}

TEST_F(BackKey, OnSquadWithUnsavedLineupCancelDropsTheChangeAndGoesBack) {
  Enter(P::Squad);
  KVTCardManager::m_bChangedLineup = true;
  KVTClubManager::inst()->m_cMyPlayerList.GetDirty();
  Back();
  TapPopup("btnCancel");
  EXPECT_TRUE(screen(P::Squad)->calls.empty());
  EXPECT_FALSE(KVTCardManager::m_bChangedLineup);
  EXPECT_TRUE(KVTClubManager::inst()->m_cMyPlayerList.GetDirty());  // the stored line-up is shown again
  EXPECT_EQ(pm()->GetCurPanel(), P::Mail);
}

// Any screen's own back action (the player screen's growth mode) runs before the history.
TEST_F(BackKey, AScreensOwnBackActionRunsFirst) {
  Enter(P::Player);
  TestScreen* player = screen(P::Player);
  player->m_bInView = true;
  Back();
  EXPECT_FALSE(player->m_bInView);
  EXPECT_EQ(pm()->GetCurPanel(), P::Player);
  Back();
  EXPECT_EQ(pm()->GetCurPanel(), P::Mail);
}

TEST_F(BackKey, DuringAMatchTheLiveScreenIsAskedToGiveUp) {
  Walk({P::Match, P::LivePrevious, P::Live});
  ASSERT_FALSE(Shown(eCtrl::BackButton));
  Back();
  EXPECT_EQ(screen(P::Live)->calls, std::vector<std::string>{"OnClickGiveup"});
  EXPECT_EQ(pm()->GetCurPanel(), P::Live);
  cm()->ActivePopup(0, nullptr, ePopupType::Confirm, u"give up?");
  Back();  // closes a question without asking again
  EXPECT_FALSE(cm()->IsActivePopup());
  EXPECT_EQ(screen(P::Live)->calls.size(), 1u);
}

// Without a screen in the live slot the key does nothing during a match.
TEST_F(BackKey, DuringAMatchWithoutALiveScreenNothingHappens) {
  Walk({P::Match, P::LivePrevious});
  pm()->m_pnlList[static_cast<size_t>(P::Live)] = nullptr;
  Enter(P::Live);
  LogCapture log;
  Back();
  EXPECT_EQ(pm()->GetCurPanel(), P::Live);
  EXPECT_FALSE(cm()->IsActivePopup());
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u) << log.Dump();
}

// The shop jump (OK on a shortage confirmation without receiver) hides every popup control
// without running their exits. Their blockers must go with them: a blocker left in the map
// under a hidden popup would swallow the back key for good.
TEST_F(BackKey, ShopJumpReleasesTheBlockersOfThePopupsItHides) {
  engine::GameObject* a = OpenPopup(eCtrl::PopupVIP);
  engine::GameObject* b = OpenPopup(eCtrl::PopupItemDesc);
  cm()->ActivePopup(102, nullptr, ePopupType::Confirm, dm()->GetPopupMessage(u"notEnoughSP"));
  TapPopup("btnOK");
  EXPECT_FALSE(a->activeSelf());
  EXPECT_FALSE(b->activeSelf());
  EXPECT_TRUE(cm()->m_mapCollider.IsEmpty());
  tw.RunFrame();
  EXPECT_NE(pm()->GetEnablePanel(P::Shop), nullptr);
  Back();
  EXPECT_EQ(pm()->GetCurPanel(), P::Mail);
}

}  // namespace
}  // namespace kvt::test
