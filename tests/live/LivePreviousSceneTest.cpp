// The pre-match screen over the local test server: what it shows, the countdown, the kit swap.
#include <gtest/gtest.h>

#include <filesystem>

#include "TalvoquornTest.h"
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

class LivePrevious : public ServerFixture {
 protected:
  LivePrevious() {
    KVTLiveManager::ResetClassSettings();
    KVTLiveState::ResetClassSettings();
    KVTLiveTeam::m_OpponentTeam.reset();
    KVTPanelLivePrevious::curUniform = 0;
    TalvoquornTest_Reset();
    KVTLiveMarshalling::UseTable(nullptr);
    KVTLiveMarshalling::SetLibraryFolder(fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "app");
    kvt::live::BuildLive(tw.world());
    server.AnswerCatalogue();
    tw.RunFrame();
  }
  ~LivePrevious() override {
    TalvoquornTest_Reset();
    KVTLiveMarshalling::SetLibraryFolder({});
    KVTLiveManager::ResetClassSettings();
    KVTLiveState::ResetClassSettings();
    KVTLiveTeam::m_OpponentTeam.reset();
    KVTPanelLivePrevious::curUniform = 0;
  }
  KVTLiveManager* live() { return KVTLiveManager::inst(); }
  KVTPanelLivePrevious* screen() {
    return dynamic_cast<KVTPanelLivePrevious*>(pm()->GetPanel(eKVTPanel::LivePrevious));
  }
  // The countdown as shown: the label's text formats the seconds left.
  std::u16string Timer(int n) {
    EXPECT_EQ(screen()->m_iRemain, n);
    return engine::text::Format(dm()->GetString(u"label", u"autoStart"), n);
  }
  bool TimerShown() { return screen()->m_lblTimer->sceneObject()->IsActive(); }
  int Creates() { return TalvoquornTest_GetCallCount(static_cast<int32_t>(eTalvoquornCall::CreateFootballGame)); }

  // A friendly against club 555 whose list holds its bench cards (slots 26 to 32) before its
  // pitch cards, begun from home; on the pre-match screen when it returns.
  void Begin(CMatchAddStatsList stats = {}) {
    Login(18);
    tw.RunSeconds(3.1f);
    KVTLiveTeam::PlayerList side = Side(500, All(50));
    CPlayerList players;
    players.cPlayer.assign(side.begin() + 11, side.end());
    players.cPlayer.insert(players.cPlayer.end(), side.begin(), side.begin() + 11);
    KVTPanel* host = pm()->GetEnablePanel(pm()->GetCurPanel());
    ASSERT_NE(host, nullptr);
    host->StartRoutine(live()->BeginLiveMode(eKVTMatchType::Friendly, stats, Club(555, u"Rivals", 60), players));
    ASSERT_TRUE(RunUntil([&] { return pm()->GetEnablePanel(eKVTPanel::LivePrevious) != nullptr; }));
    tw.RunFrames(2);
  }
};

TEST_F(LivePrevious, AFriendlyShowsBothSidesAndStartsAfterEightSeconds) {
  Begin();
  EXPECT_EQ(screen()->m_lblTeame[0]->text, club()->GetClubName());
  EXPECT_EQ(screen()->m_lblTeame[1]->text, u"Rivals");
  EXPECT_EQ(screen()->m_lblCondition[0]->text, u"0%");  // condition 45 on both sides
  EXPECT_EQ(screen()->m_lblCondition[1]->text, u"0%");
  for (const auto& bar : screen()->m_ctrlStatistic) {
    EXPECT_EQ(bar.homeBonus, 0.0f);
    EXPECT_EQ(bar.awayBonus, 0.0f);
  }
  // The opponent's pitch cards 500..510 come first, then its bench 511..517.
  std::vector<int32_t> ids;
  for (const auto& card : screen()->m_ctrlField[1]) ids.push_back(card.id);
  std::vector<int32_t> expected;
  for (int k = 0; k < 18; ++k) expected.push_back(500 + k);
  EXPECT_EQ(ids, expected);
  EXPECT_EQ(screen()->m_ctrlField[0].size(), 18u);

  EXPECT_TRUE(TimerShown());
  EXPECT_EQ(screen()->m_lblTimer->text, Timer(8));
  tw.RunSeconds(7.5f);
  EXPECT_EQ(screen()->m_lblTimer->text, Timer(1));
  EXPECT_EQ(Creates(), 0);
  ASSERT_TRUE(RunUntil([&] { return Creates() > 0; }));
  EXPECT_GE(tw->time().time, 8.0 + 3.1);
  EXPECT_FALSE(TimerShown());
  ASSERT_TRUE(RunUntil([&] { return pm()->GetCurPanel() == eKVTPanel::Live; }));
  EXPECT_TRUE(KVTLiveManager::m_bEnableMatch);
  screen()->OnClickStart();  // a late press starts nothing more
  tw.RunFrames(3);
  EXPECT_EQ(Creates(), 1);
}

TEST_F(LivePrevious, AutoModeCountsThreeSeconds) {
  Login(18);
  live()->SetAutoEnable(true);
  Begin();
  EXPECT_EQ(screen()->m_lblTimer->text, Timer(3));
  tw.RunSeconds(2.5f);
  EXPECT_EQ(screen()->m_lblTimer->text, Timer(1));
  EXPECT_EQ(Creates(), 0);
  tw.RunSeconds(1.0f);
  EXPECT_EQ(Creates(), 1);
}

TEST_F(LivePrevious, AKitSwapStopsTheCountdownAndTwoSwapsBringTheFirstKitsBack) {
  Begin();
  const auto sets = KVTLiveManager::m_iUniformSets;
  const std::u16string left = screen()->m_lblLeft->text, right = screen()->m_lblRight->text;
  screen()->OnClickUniformChange();
  EXPECT_EQ(KVTPanelLivePrevious::curUniform, 1);
  EXPECT_EQ(screen()->m_lblLeft->text, right);
  EXPECT_FALSE(TimerShown());
  tw.RunSeconds(10);
  EXPECT_EQ(Creates(), 0);
  EXPECT_EQ(pm()->GetCurPanel(), eKVTPanel::LivePrevious);
  screen()->OnClickUniformChange();
  EXPECT_EQ(KVTLiveManager::m_iUniformSets, sets);
  EXPECT_EQ(screen()->m_lblLeft->text, left);
  EXPECT_EQ(screen()->m_lblRight->text, right);
  screen()->OnClickStart();
  screen()->OnClickStart();
  ASSERT_TRUE(RunUntil([&] { return pm()->GetCurPanel() == eKVTPanel::Live; }));
  EXPECT_EQ(Creates(), 1);
}

TEST_F(LivePrevious, ConditionModifierTexts) {
  EXPECT_EQ(KVTPanelLivePrevious::ConditionText(-5), u"-5%");
  EXPECT_EQ(KVTPanelLivePrevious::ConditionText(0), u"0%");
  EXPECT_EQ(KVTPanelLivePrevious::ConditionText(1), u"+1%");
  EXPECT_EQ(KVTPanelLivePrevious::ConditionText(5), u"+5%");
}

// A list of three added-stats records sums those three for the user and nothing for the
// opponent (whose records would start at 18).
TEST_F(LivePrevious, AShortAddedStatsListSumsWhatItHolds) {
  CMatchAddStatsList stats;
  for (int r = 0; r < 3; ++r) {
    CMatchAddStats row;
    row.SetInt(eKVTMSGMatchAddStats::Attack, 10 + r);
    row.SetInt(eKVTMSGMatchAddStats::Goalkeeper, 2);
    stats.cMatchAddStats.push_back(row);
  }
  Begin(stats);
  EXPECT_EQ(screen()->m_ctrlStatistic[0].home, 33.0f);
  EXPECT_EQ(screen()->m_ctrlStatistic[7].home, 6.0f);
  EXPECT_EQ(screen()->m_ctrlStatistic[1].home, 0.0f);
  for (const auto& bar : screen()->m_ctrlStatistic) EXPECT_EQ(bar.away, 0.0f);
}

}  // namespace
}  // namespace kvt::test
