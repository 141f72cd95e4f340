// The in-match squad popup during a running match: a substitution and a style change reach the
// engine; a card that came on cannot be substituted again.
#include <gtest/gtest.h>

#include <filesystem>

#include "TalvoquornTest.h"
#include "club/KVTCardManager.h"
#include "live/KVTCtrlPopupLiveSquad.h"
#include "live/KVTLiveManager.h"
#include "live/KVTLiveMarshalling.h"
#include "live/KVTLiveScene.h"
#include "live/KVTLiveState.h"
#include "live/KVTPanelLivePrevious.h"
#include "live/LiveFixture.h"
#include "server/ServerFixture.h"

namespace kvt::test {
namespace {

namespace fs = std::filesystem;

class LiveSquad : public ServerFixture {
 protected:
  LiveSquad() {
    KVTLiveManager::ResetClassSettings();
    KVTLiveState::ResetClassSettings();
    KVTLiveTeam::m_OpponentTeam.reset();
    TalvoquornTest_Reset();
    KVTLiveMarshalling::UseTable(nullptr);
    KVTLiveMarshalling::SetLibraryFolder(fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "app");
    kvt::live::BuildLive(tw.world());
    server.AnswerCatalogue();
    tw.RunFrame();
  }
  ~LiveSquad() override {
    TalvoquornTest_Reset();
    KVTLiveMarshalling::SetLibraryFolder({});
    KVTLiveManager::ResetClassSettings();
    KVTLiveState::ResetClassSettings();
    KVTLiveTeam::m_OpponentTeam.reset();
  }
  KVTLiveManager* live() { return KVTLiveManager::inst(); }
  int Changes() { return TalvoquornTest_GetCallCount(static_cast<int32_t>(eTalvoquornCall::ArticlesDataChange)); }

  // A running friendly; the popup made under the live-match manager.
  KVTCtrlPopupLiveSquad* Running() {
    Login(18);
    tw.RunSeconds(3.1f);
    CPlayerList players;
    players.cPlayer = Side(500, All(50));
    KVTPanel* host = pm()->GetEnablePanel(pm()->GetCurPanel());
    host->StartRoutine(live()->BeginLiveMode(eKVTMatchType::Friendly, CMatchAddStatsList{}, Club(555, u"R", 60), players));
    EXPECT_TRUE(RunUntil([&] { return pm()->GetEnablePanel(eKVTPanel::LivePrevious) != nullptr; }));
    tw.RunFrame();
    dynamic_cast<KVTPanelLivePrevious*>(pm()->GetPanel(eKVTPanel::LivePrevious))->OnClickStart();
    EXPECT_TRUE(RunUntil([&] { return pm()->GetCurPanel() == eKVTPanel::Live; }));
    KVTCtrlPopupLiveSquad* popup = nullptr;
    tw.world().Build([&] {
      popup = static_cast<KVTCtrlPopupLiveSquad*>(
          KVTCtrlPopupLiveSquad::Build(tw->CreateObject("PopupLiveSquad", live()->sceneObject())));
    });
    tw.RunFrame();
    return popup;
  }
  // Club player-list positions of outfield cards on the pitch and on the bench.
  void Pick(std::vector<int>& pitch, std::vector<int>& bench) {
    for (int i = 0; i < static_cast<int>(KVTCardManager::m_listFMT.size()); ++i) {
      if (KVTCtrlPopupLiveSquad::IsKeeper(i)) continue;
      const int slot = KVTCtrlPopupLiveSquad::SlotOf(i);
      if (slot >= 1 && slot < 26) pitch.push_back(i);
      else if (slot >= 26 && slot <= 32) bench.push_back(i);
    }
  }
  KVTLivePlayer* ModelOf(int32_t id) {
    for (int k = 0; k < 18; ++k)
      if (live()->m_cLiveInfo.allPlayerModel[static_cast<size_t>(k)]->m_iPlayerID == id)
        return live()->m_cLiveInfo.allPlayerModel[static_cast<size_t>(k)].Get();
    return nullptr;
  }
};

TEST_F(LiveSquad, ASubstitutionAndAStyleReachTheEngineAndTheIncomingCardIsNotSubstitutedAgain) {
  KVTCtrlPopupLiveSquad* popup = Running();
  ASSERT_NE(popup, nullptr);
  std::vector<int> pitch, bench;
  Pick(pitch, bench);
  ASSERT_GE(pitch.size(), 1u);
  ASSERT_GE(bench.size(), 2u);
  const int out = pitch[0], in = bench[0], spare = bench[1];
  const int outSlot = KVTCtrlPopupLiveSquad::SlotOf(out), inSlot = KVTCtrlPopupLiveSquad::SlotOf(in);
  const int32_t outId = KVTCtrlPopupLiveSquad::IdOf(out), inId = KVTCtrlPopupLiveSquad::IdOf(in);
  KVTLivePlayer* outModel = ModelOf(outId);
  KVTLivePlayer* inModel = ModelOf(inId);
  ASSERT_TRUE(outModel && inModel);
  const int outEngine = outModel->m_iIndex, inEngine = inModel->m_iIndex;

  popup->SetPopup();
  EXPECT_EQ(popup->m_kDestTactics.m_iChangeCount, 3);
  popup->OnClickCard(in);
  popup->OnSwapCard(out);
  EXPECT_EQ(popup->m_kDestTactics.m_iChangeCount, 2);
  EXPECT_EQ(KVTCtrlPopupLiveSquad::SlotOf(in), outSlot);
  EXPECT_EQ(KVTCtrlPopupLiveSquad::SlotOf(out), inSlot);
  popup->OnClickStrategyAttack(3);
  EXPECT_EQ(Changes(), 0);  // nothing reaches the match before Apply
  popup->OnClickApply();
  EXPECT_FALSE(popup->sceneObject()->IsActive());
  EXPECT_EQ(Changes(), 2);  // both teams' tactics
  std::vector<int> teams;
  for (int i = 0; i < TalvoquornTest_GetJournalLength(); ++i) {
    TalvoquornCall c{};
    TalvoquornTest_GetJournalEntry(i, &c);
    if (c.eCall == static_cast<int32_t>(eTalvoquornCall::ArticlesDataChange)) teams.push_back(c.iArg0);
  }
  EXPECT_EQ(teams, (std::vector<int>{0, 1}));
  KVT_TACTICS held{};
  ASSERT_TRUE(TalvoquornTest_GetHeldTactics(0, &held));
  EXPECT_EQ(held.iAttackStyle, 3);
  // The incoming model now shows the engine player the outgoing one showed.
  EXPECT_EQ(inModel->m_iIndex, outEngine);
  EXPECT_EQ(outModel->m_iIndex, inEngine);

  // The card that came on is not substituted again; the count stays.
  popup->SetPopup();
  EXPECT_EQ(popup->m_kDestTactics.m_iChangeCount, 2);
  popup->OnClickCard(in);
  popup->OnSwapCard(spare);
  EXPECT_EQ(popup->m_kDestTactics.m_iChangeCount, 2);
  EXPECT_EQ(KVTCtrlPopupLiveSquad::SlotOf(in), outSlot);
  popup->OnClickExit();
  EXPECT_EQ(Changes(), 2);
}

TEST_F(LiveSquad, ClosingWithoutApplyDropsTheEdits) {
  KVTCtrlPopupLiveSquad* popup = Running();
  std::vector<int> pitch, bench;
  Pick(pitch, bench);
  ASSERT_FALSE(pitch.empty());
  ASSERT_FALSE(bench.empty());
  const auto before = KVTCardManager::m_listFMT;
  popup->SetPopup();
  popup->OnClickCard(bench[0]);
  popup->OnSwapCard(pitch[0]);
  popup->OnClickExit();
  EXPECT_EQ(KVTCardManager::m_listFMT, before);
  popup->SetPopup();
  EXPECT_EQ(popup->m_kDestTactics.m_iChangeCount, 3);
  EXPECT_EQ(Changes(), 0);
}

}  // namespace
}  // namespace kvt::test
