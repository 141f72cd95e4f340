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
  cm()->ActivePopup(7, r->sceneObject(), ePopupType::Confirm, u"question");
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
  engine::SceneObject* first = OpenPopup(eCtrl::PopupVIP);
  engine::SceneObject* second = OpenPopup(eCtrl::PopupCoupon);
  ASSERT_NE(second->FindChild("Collider"), nullptr);
  Back();
  EXPECT_FALSE(second->IsActive());
  EXPECT_TRUE(first->IsActive());
  EXPECT_EQ(pm()->GetCurPanel(), P::Mail);
  EXPECT_EQ(second->FindChild("Collider"), nullptr);  // the blocker is gone with the frame
  Back();
  EXPECT_FALSE(first->IsActive());
  EXPECT_EQ(pm()->GetCurPanel(), P::Mail);
  EXPECT_TRUE(cm()->m_mapCollider.IsEmpty());
  Back();
  EXPECT_EQ(pm()->GetCurPanel(), P::Shop);
}

TEST_F(BackKey, MessagePopupClosesBeforeThePopupUnderIt) {
  engine::SceneObject* dialog = OpenPopup(eCtrl::PopupVIP);
  cm()->ActivePopup(1, nullptr, ePopupType::Warning, u"notice");
  Back();
  EXPECT_FALSE(cm()->IsActivePopup());
  EXPECT_TRUE(dialog->IsActive());
  Back();
  EXPECT_FALSE(dialog->IsActive());
}

// The blocker map enumerates by slot: a freed slot is reused, so the entry enumerated last is
// not always the popup opened last.
TEST_F(BackKey, BlockerMapReusesTheFreedSlot) {
  engine::SceneObject* a = OpenPopup(eCtrl::PopupVIP);
  engine::SceneObject* b = OpenPopup(eCtrl::PopupCoupon);
  a->SetActive(false);
  cm()->ReleaseCollider(a);
  engine::SceneObject* c = OpenPopup(eCtrl::PopupTip);  // takes a's slot
  Back();
  EXPECT_FALSE(b->IsActive());
  EXPECT_TRUE(c->IsActive());
  Back();
  EXPECT_FALSE(c->IsActive());
}

TEST_F(BackKey, BlockerSetTwiceOrReleasedWithoutOneDoesNothing) {
  engine::SceneObject* a = OpenPopup(eCtrl::PopupVIP);
  cm()->SetCollider(a);
  EXPECT_EQ(cm()->m_mapCollider.Count(), 1u);
  int blockers = 0;
  for (auto& child : a->children()) blockers += child->name() == "Collider";
  EXPECT_EQ(blockers, 1);
  engine::SceneObject* none = Placeholder(eCtrl::PopupTip)->sceneObject();
  cm()->ReleaseCollider(none);
  EXPECT_EQ(cm()->m_mapCollider.Count(), 1u);
  cm()->ReleaseCollider(a);
  cm()->ReleaseCollider(a);
  EXPECT_TRUE(cm()->m_mapCollider.IsEmpty());
}

TEST_F(BackKey, BlockerIsAFullScreenHitAreaAimedAtItsPopup) {
  engine::SceneObject* a = OpenPopup(eCtrl::PopupVIP);
  engine::SceneObject* blocker = a->FindChild("Collider");
  ASSERT_NE(blocker, nullptr);
  EXPECT_TRUE(engine::ui::InputRouter::CanTouch(blocker));
  EXPECT_EQ(blocker->GetComponent<engine::ui::ClickRelay>()->target.Get(), a);
  EXPECT_FALSE(cm()->m_collider->IsActive());    // the template stays hidden
}

TEST_F(BackKey, RevealPopupsKeepTheBackKey) {
  for (eCtrl reveal : {eCtrl::PopupCardGet, eCtrl::PopupEquipGet, eCtrl::PopupEquipUpgrade}) {
    engine::SceneObject* o = OpenPopup(reveal);
    Back();
    Back();
    EXPECT_TRUE(o->IsActive()) << CtrlName(reveal);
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
    std::function<void(engine::SceneObject*)> hide;
  };
  const Way ways[] = {
      {"SetActive", [](engine::SceneObject* o) { o->SetActive(false); }},
      {"SetShown", [this](engine::SceneObject*) { cm()->SetShown(eCtrl::PopupVIP, false); }},
      {"ToggleCtrl", [this](engine::SceneObject*) { cm()->ToggleCtrl(eCtrl::PopupVIP); }},
  };
  for (const Way& way : ways) {
    SCOPED_TRACE(way.name);
    engine::SceneObject* under = OpenPopup(eCtrl::PopupCoupon);
    engine::SceneObject* top = OpenPopup(eCtrl::PopupVIP);
    way.hide(top);
    ASSERT_FALSE(top->IsActive());
    ASSERT_EQ(cm()->m_mapCollider.Count(), 1u);
    EXPECT_EQ(cm()->m_mapCollider.Last()->second->parent(), under);
    Back();  // closes the popup under it
    EXPECT_FALSE(under->IsActive());
    EXPECT_TRUE(cm()->m_mapCollider.IsEmpty());
    Back();  // and then the screen goes back
    EXPECT_EQ(pm()->GetCurPanel(), P::Shop);
    Enter(P::Mail);
  }
}

// A blocker set while its popup was not on screen never shows, so hiding the popup cannot take
// it away. When the back key comes it is dropped with a log line: the key closes the popup
// under it, then the screen goes back.
TEST_F(BackKey, ABlockerSetWhileItsPopupWasOffScreenIsDroppedAndTheKeyWorks) {
  struct Way {
    const char* name;
    bool hiddenParent;  // the popup shown itself, under a hidden parent
  };
  const Way ways[] = {{"the popup hidden", false}, {"its parent hidden", true}};
  for (const Way& way : ways) {
    SCOPED_TRACE(way.name);
    LogCapture log;
    engine::SceneObject* under = OpenPopup(eCtrl::PopupCoupon);
    engine::SceneObject* holder = tw->CreateObject("Holder", cm()->sceneObject(), false);
    engine::SceneObject* popup = tw->CreateObject("PopupLate", holder, false);
    cm()->m_ctrlList[static_cast<size_t>(eCtrl::PopupVIP)] = popup->AddComponent<CountingCtrl>();
    if (way.hiddenParent) popup->SetActive(true);
    cm()->SetCollider(popup);
    popup->SetActive(false);
    holder->SetActive(true);
    ASSERT_EQ(cm()->m_mapCollider.Count(), 2u);
    Back();  // closes the popup under it
    EXPECT_FALSE(under->IsActive());
    EXPECT_TRUE(cm()->m_mapCollider.IsEmpty());
    EXPECT_TRUE(log.Contains("the blocker of \"PopupLate\" outlived its popup")) << log.Dump();
    EXPECT_EQ(pm()->GetCurPanel(), P::Mail);
    Back();  // and then the screen goes back
    EXPECT_EQ(pm()->GetCurPanel(), P::Shop);
    cm()->m_ctrlList[static_cast<size_t>(eCtrl::PopupVIP)].Reset();
    tw->Destroy(holder);
    Enter(P::Mail);
  }
}

// Opened again after it was hidden, a popup gets a fresh blocker that works as the first did.
TEST_F(BackKey, APopupHiddenAndOpenedAgainHasOneWorkingBlocker) {
  engine::SceneObject* a = OpenPopup(eCtrl::PopupVIP);
  a->SetActive(false);
  tw.RunFrame();
  OpenPopup(eCtrl::PopupVIP);
  int blockers = 0;
  for (auto& child : a->children()) blockers += child->name() == "Collider";
  EXPECT_EQ(blockers, 1);
  Back();
  EXPECT_FALSE(a->IsActive());
  Back();
  EXPECT_EQ(pm()->GetCurPanel(), P::Shop);
}

TEST_F(BackKey, SwallowedWhileABlockingControlIsShown) {
  for (eCtrl blocking : {eCtrl::PopupLiveResult, eCtrl::PopupTutorial, eCtrl::Loading, eCtrl::PopupCheckMacro,
                         eCtrl::PopupWebView}) {
    Placeholder(blocking)->sceneObject()->SetActive(true);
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
  EXPECT_EQ(popup()->m_objRecive.Get(), back()->sceneObject());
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
  engine::SceneObject* a = OpenPopup(eCtrl::PopupVIP);
  engine::SceneObject* b = OpenPopup(eCtrl::PopupItemDesc);
  cm()->ActivePopup(102, nullptr, ePopupType::Confirm, dm()->GetPopupMessage(u"notEnoughSP"));
  TapPopup("btnOK");
  EXPECT_FALSE(a->IsActive());
  EXPECT_FALSE(b->IsActive());
  EXPECT_TRUE(cm()->m_mapCollider.IsEmpty());
  tw.RunFrame();
  EXPECT_NE(pm()->GetEnablePanel(P::Shop), nullptr);
  Back();
  EXPECT_EQ(pm()->GetCurPanel(), P::Mail);
}

}  // namespace
}  // namespace kvt::test
