// The game scene with every subsystem registered as the application registers them: each
// screen slot holds its screen class, the feature screens answer the entry points the shell
// calls on them, and the data layer's community link reaches the web-view popup.
#include <gtest/gtest.h>

#include "cards/KVTPanelPlayer.h"
#include "club/KVTCtrlEmblem.h"
#include "club/KVTPanelSquad.h"
#include "economy/shop/KVTPanelShop.h"
#include "live/KVTPanelLive.h"
#include "modes/KVTCtrlWebView.h"
#include "server/KVTPanelLogin.h"
#include "shell/KVTCtrlLevel.h"
#include "shell/ShellFixture.h"
#include "social/mail/KVTCtrlPopupMemo.h"
#include "social/friends/KVTPanelFriend.h"

namespace kvt::test {
namespace {

using P = eKVTPanel;

class AppScene : public ShellFixture {
 protected:
  AppScene() : ShellFixture(Subsystems::All) {}
};

TEST_F(AppScene, EverySlotHoldsItsScreenClass) {
  tw.RunFrame();
  for (int i = 0; i < kPanelCount; ++i) {
    KVTPanel* p = pm()->GetPanel(static_cast<P>(i));
    ASSERT_NE(p, nullptr) << PanelName(static_cast<P>(i));
    EXPECT_EQ(p->sceneObject()->IsShown(), i == 0) << PanelName(static_cast<P>(i));
  }
  EXPECT_NE(pm()->GetPanel<KVTPanelLogin>(P::Login), nullptr);
  EXPECT_NE(pm()->GetPanel<KVTPanelSquad>(P::Squad), nullptr);
  EXPECT_NE(pm()->GetPanel<KVTPanelFriend>(P::Friend), nullptr);
  EXPECT_EQ(tw->FindObject("ScreenRoot/KVTPanelManager/PanelMatchRanking"),
            pm()->GetPanel(P::MatchWorldRaking)->sceneObject());
  EXPECT_NE(cm()->GetCtrl<KVTCtrlPopupMemo>(eCtrl::PopupMemoList), nullptr);
}

TEST_F(AppScene, HomeLevelPlateCarriesTheClubEmblemControl) {
  tw.RunFrame();
  engine::SceneObject* plate = tw->FindObject("ScreenRoot/KVTPanelManager/PanelHome/Level");
  ASSERT_NE(plate, nullptr);
  engine::SceneObject* emblem = plate->FindChild("ctrlEmblem");
  ASSERT_NE(emblem, nullptr);
  auto* ctrl = emblem->GetComponent<KVTCtrlEmblem>();
  ASSERT_NE(ctrl, nullptr);
  EXPECT_EQ(plate->GetComponent<KVTCtrlLevel>()->m_ctrlEmblem.Get(), ctrl);
}

TEST_F(AppScene, EveryScreenNamesItsMusic) {
  tw.RunFrame();
  for (int i = 0; i < kPanelCount; ++i) {
    const auto slot = static_cast<P>(i);
    Kavetor::eKVTBGM expected = Kavetor::eKVTBGM::RANDOM;
    if (slot == P::Login) expected = Kavetor::eKVTBGM::LOGIN;
    if (slot == P::LivePrevious) expected = Kavetor::eKVTBGM::MATCHPREV;
    if (slot == P::LiveReward) expected = Kavetor::eKVTBGM::REWARD;
    EXPECT_EQ(static_cast<int>(pm()->GetPanel(slot)->m_BGM), static_cast<int>(expected)) << PanelName(slot);
  }
}

// The login screen plays its track; the other screens share the shuffle, which moves on only
// when a track ends; the trace names each new track.
TEST_F(AppScene, MusicFollowsTheScreensAndTheTraceNamesEachNewTrack) {
  tw.RunFrame();
  Walk({P::Home, P::Shop, P::Mail, P::Match, P::LivePrevious});
  std::vector<std::string> music;
  for (const std::string& line : trace)
    if (line.rfind("music ", 0) == 0) music.push_back(line);
  EXPECT_EQ(music, (std::vector<std::string>{"music LOGIN", "music START", "music MATCHPREV"}));
  Kavetor::KVTAudioManager* audio = Kavetor::KVTAudioManager::inst();
  EXPECT_EQ(audio->m_curBGM.Get(), audio->m_audioBGM[static_cast<size_t>(Kavetor::eKVTBGM::MATCHPREV)].Get());
}

TEST_F(AppScene, LoginAndLiveShowStepsRaiseNoRefreshFlags) {
  tw.RunFrame();
  EXPECT_FALSE(pm()->GetPanel(P::Login)->m_bInit);
  Walk({P::Home, P::Match, P::LivePrevious, P::Live});
  KVTPanel* live = pm()->GetPanel(P::Live);
  EXPECT_FALSE(live->m_bUpdatePanel);
  EXPECT_TRUE(pm()->GetPanel(P::Match)->m_bInit);
}

TEST_F(AppScene, BackKeyOnTheSquadScreenClosesItsSetPieceViewFirst) {
  tw.RunFrame();
  Walk({P::Home, P::Shop, P::Mail});
  pm()->MovePanel_Setpieces();
  tw.RunFrames(2);
  auto* squad = pm()->GetPanel<KVTPanelSquad>(P::Squad);
  EXPECT_EQ(squad->m_curMode, 2);
  Back();
  EXPECT_EQ(squad->m_curMode, 0);
  EXPECT_EQ(pm()->GetCurPanel(), P::Squad);
  KVTCardManager::m_bChangedLineup = true;
  Back();
  TapPopup("btnOK");  // save: with no squad of 18 on the pitch nothing is sent and the mark stays
  EXPECT_TRUE(KVTCardManager::m_bChangedLineup);
  EXPECT_EQ(pm()->GetCurPanel(), P::Mail);
}

TEST_F(AppScene, BackKeyOnThePlayerScreenLeavesItsGrowthModeFirst) {
  tw.RunFrame();
  Walk({P::Home, P::Shop, P::Player});
  auto* player = pm()->GetPanel<KVTPanelPlayer>(P::Player);
  player->m_curMode = KVTPanelPlayer::eMode::Combine;
  Back();
  EXPECT_EQ(player->m_curMode, KVTPanelPlayer::eMode::Base);
  EXPECT_EQ(pm()->GetCurPanel(), P::Player);
  Back();
  EXPECT_EQ(pm()->GetCurPanel(), P::Shop);
}

TEST_F(AppScene, BackKeyDuringAMatchAsksToGiveUp) {
  tw.RunFrame();
  Walk({P::Home, P::Match, P::LivePrevious, P::Live});
  Back();
  ASSERT_TRUE(cm()->IsActivePopup());
  EXPECT_EQ(popup()->m_handle, 0);
  EXPECT_EQ(popup()->m_objRecive.Get(), pm()->GetPanel(P::Live)->sceneObject());
  EXPECT_EQ(popup()->m_lblContent[0]->text, dm()->GetPopupMessage(u"giveup"));
}

TEST_F(AppScene, ShopJumpOpensTheShopAtTheTab) {
  tw.RunFrame();
  Walk({P::Home, P::Mail});
  cm()->ActivePopup(103, nullptr, ePopupType::Confirm, dm()->GetPopupMessage(u"notEnoughMP"));
  tw.RunFrame();
  TapPopup("btnOK");
  auto* shop = pm()->GetPanel<KVTPanelShop>(P::Shop);
  EXPECT_EQ(shop->m_iCurCategory, 3);
  EXPECT_TRUE(shop->m_bIsGuide);
  tw.RunFrame();
  EXPECT_NE(pm()->GetEnablePanel(P::Shop), nullptr);
}

TEST_F(AppScene, LinkOpensTheCommunityPageAndLeavesThePopupOpenAndUnanswered) {
  engine::SceneObject* webObject = tw->CreateObject("PopupWebView", cm()->sceneObject(), false);
  auto* web = webObject->AddComponent<KVTCtrlWebView>();
  cm()->m_ctrlList[static_cast<size_t>(eCtrl::PopupWebView)] = web;
  AnswerRecorder* r = Receiver();
  cm()->ActivePopup(10000, r->sceneObject(), ePopupType::Maintenance, u"maintenance");
  tw.RunFrame();
  TapPopup("btnLink");
  tw.RunFrames(5);
  EXPECT_TRUE(cm()->IsActivePopup());
  EXPECT_EQ(popup()->m_eResult, ePopupResult::Wait);
  EXPECT_TRUE(r->answers.empty());
  EXPECT_TRUE(webObject->IsActive());
  EXPECT_FALSE(web->m_szUrl.empty());
  EXPECT_EQ(web->m_szUrl, KVTDataManager::inst()->GetString(u"url", u"communityPomel"));
}

}  // namespace
}  // namespace kvt::test
