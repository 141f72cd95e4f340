// The pre-match screen over the local test server: what it shows, the countdown, the kit swap.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "TalvoquornTest.h"
#include "club/KVTCtrlCard.h"
#include "club/KVTCtrlField.h"
#include "club/KVTCtrlUniform.h"
#include "club/KVTUniformManager.h"
#include "live/KVTCtrlStatisticSlider.h"
#include "live/KVTLiveFields.h"
#include "live/KVTLiveManager.h"
#include "live/KVTLiveMarshalling.h"
#include "live/KVTLiveScene.h"
#include "live/KVTLiveState.h"
#include "live/KVTPanelLivePrevious.h"
#include "live/LiveFixture.h"
#include "live/LiveServerFixture.h"
#include "support/CatalogueRecordRows.h"

namespace kvt::test {
namespace {

namespace fs = std::filesystem;

class LivePrevious : public LiveServerFixture {
 protected:
  KVTPanelLivePrevious* screen() { return previous(); }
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
    BeginFriendly(players, u"Rivals", stats);
    tw.RunFrame();
  }
};

TEST_F(LivePrevious, AFriendlyShowsBothSidesAndStartsAfterEightSeconds) {
  Begin();
  EXPECT_EQ(screen()->m_lblTeame[0]->text, club()->GetClubName());
  EXPECT_EQ(screen()->m_lblTeame[1]->text, u"Rivals");
  EXPECT_EQ(screen()->m_lblCondition[0]->text, u"0%");  // condition 45 on both sides
  EXPECT_EQ(screen()->m_lblCondition[1]->text, u"0%");
  for (const auto& bar : screen()->m_ctrlStatistic) {
    EXPECT_EQ(bar->m_lblCondition[0]->text, u"0.0");  // a zero condition part
    EXPECT_EQ(bar->m_lblCondition[1]->text, u"0.0");
  }
  // The opponent's pitch cards 500..510 come first, then its bench 511..517.
  for (int k = 0; k < 18; ++k) {
    SCOPED_TRACE(k);
    const KVTCtrlCard* theirs = kvt::live::CardOn(*screen()->m_ctrlField[1], k);
    ASSERT_NE(theirs, nullptr);
    EXPECT_EQ(theirs->GetID(), 500 + k);
    EXPECT_EQ(theirs->GetDisCardType(), eDisplayCardType::Slot);
    EXPECT_EQ(theirs->m_lblName->text, u"Card " + std::u16string(1, static_cast<char16_t>(u'A' + (500 + k) % 26)));
    EXPECT_NE(kvt::live::CardOn(*screen()->m_ctrlField[0], k), nullptr);
  }
  EXPECT_EQ(kvt::live::CardOn(*screen()->m_ctrlField[0], 18), nullptr);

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
  // What a kit preview shows for a set.
  auto look = [&](int set) {
    KVTCtrlUniform* probe = nullptr;
    tw.world().Build([&] { probe = KVTCtrlUniform::Build(tw->CreateObject("Probe"), "probe"); });
    probe->SetUniform(set);
    std::vector<std::string> names;
    for (const auto& part : probe->m_sprPart) names.push_back(part->sceneObject()->IsActive() ? part->spriteName : "-");
    return names;
  };
  auto shown = [](const KVTCtrlUniform* kit) {
    std::vector<std::string> names;
    for (const auto& part : kit->m_sprPart) names.push_back(part->sceneObject()->IsActive() ? part->spriteName : "-");
    return names;
  };
  const int mine = club()->GetTeamUniform();
  const int theirs = KVTLiveTeam::Opponent().cClubInfo.GetInt(eKVTMSGClubInfo::TeamUniform);
  EXPECT_EQ(shown(screen()->m_ctrlUniform[0].Get()), look(KVTUniformManager::GetUniformSet(eUniformSets::Home, mine)));
  EXPECT_EQ(shown(screen()->m_ctrlUniformGK[0].Get()), look(KVTUniformManager::GetUniformSet(eUniformSets::GK, mine)));
  screen()->OnClickUniformChange();
  EXPECT_EQ(shown(screen()->m_ctrlUniform[0].Get()), look(KVTUniformManager::GetUniformSet(eUniformSets::Away, mine)));
  EXPECT_EQ(shown(screen()->m_ctrlUniform[1].Get()), look(KVTUniformManager::GetUniformSet(eUniformSets::Home, theirs)));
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

// An opponent with five cards, two of them on the bench listed first: the pitch cards fill
// positions 0 to 2, the bench cards 3 and 4, and the other positions stay empty.
TEST_F(LivePrevious, AShortListFillsTheFirstPositionsWithTheBenchLast) {
  Login(18);
  tw.RunSeconds(3.1f);
  const KVTLiveTeam::PlayerList side = Side(500, All(50));
  CPlayerList players;
  players.cPlayer = {side[15], side[0], side[16], side[1], side[2]};  // 515, 516 on the bench
  BeginFriendly(players);
  tw.RunFrame();
  const int32_t want[] = {500, 501, 502, 515, 516};
  for (int k = 0; k < 5; ++k) {
    SCOPED_TRACE(k);
    const KVTCtrlCard* card = kvt::live::CardOn(*screen()->m_ctrlField[1], k);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->GetID(), want[k]);
  }
  for (int k = 5; k < 18; ++k) EXPECT_EQ(kvt::live::CardOn(*screen()->m_ctrlField[1], k), nullptr) << k;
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
  EXPECT_EQ(screen()->m_ctrlStatistic[0]->m_lblStats[0]->text, u"33.0");
  EXPECT_EQ(screen()->m_ctrlStatistic[7]->m_lblStats[0]->text, u"6.0");
  EXPECT_EQ(screen()->m_ctrlStatistic[1]->m_lblStats[0]->text, u"0.0");
  for (const auto& bar : screen()->m_ctrlStatistic) EXPECT_EQ(bar->m_lblStats[1]->text, u"0.0");
}

// A ranked match: the user's condition 35 (-5 %) and the opponent's 65 (+10 %). The user's sums
// come from added-stats rows 0 to 10, the opponent's from rows 18 to 28 (rows 11 to 17 count for
// neither). Attack: 11 x 6 = 66 against 11 x 4 = 44, with condition parts 66 x 0.95 - 66 = -3.3
// and 44 x 1.1 - 44 = 4.4, the bar at 62.7 / 111.1; defense: 20 against 0, the bar full; the
// six others stand at 0 and at the middle.
TEST_F(LivePrevious, RankedMatchBarsCarryTheConditionParts) {
  Login(18);
  tw.RunSeconds(3.1f);
  nlohmann::json mine = rows::Club(1234, "Club At Start");
  mine[static_cast<size_t>(eKVTMSGClubInfo::ConditionPoint)] = "35";
  server.AnswerJson("MatchStart", TestGameServer::Envelope(KVTMessageTable::Code(eKVTMessage::MatchStart), 0, 0,
                                                           nlohmann::json{{"ClubInfo", mine},
                                                                          {"MatchResultList", rows::Rows({rows::Row(22, {{0, "4501"}})})}}
                                                               .dump()));
  CMatchAddStatsList stats;
  for (int r = 0; r < 29; ++r) {
    CMatchAddStats row;
    row.SetInt(eKVTMSGMatchAddStats::Attack, r <= 10 ? 6 : r >= 18 ? 4 : 100);
    if (r == 0) row.SetInt(eKVTMSGMatchAddStats::Defense, 20);
    if (r > 10 && r < 18) row.SetInt(eKVTMSGMatchAddStats::Goalkeeper, 100);
    stats.cMatchAddStats.push_back(row);
  }
  CPlayerList players;
  players.cPlayer = Side(500, All(50));
  KVTPanel* host = pm()->GetEnablePanel(pm()->GetCurPanel());
  ASSERT_NE(host, nullptr);
  host->StartRoutine(live()->BeginLiveMode(eKVTMatchType::WorldRanking, stats, Club(555, u"Rivals", 65), players));
  ASSERT_TRUE(RunUntil([&] { return pm()->GetEnablePanel(eKVTPanel::LivePrevious) != nullptr; }));
  tw.RunFrame();
  ASSERT_EQ(club()->GetClubConditionPoint(), 35);
  EXPECT_EQ(screen()->m_lblCondition[0]->text, u"-5%");
  EXPECT_EQ(screen()->m_lblCondition[1]->text, u"+10%");
  struct Bar {
    const char16_t *home, *away, *homeCondi, *awayCondi;
    float share;
  };
  const Bar zero = {u"0.0", u"0.0", u"0.0", u"0.0", 0.5f};
  const Bar want[8] = {{u"66.0", u"44.0", u"-3.3", u"+4.4", 62.7f / 111.1f},
                       {u"20.0", u"0.0", u"-1.0", u"0.0", 1.0f},
                       zero, zero, zero, zero, zero, zero};
  for (size_t a = 0; a < 8; ++a) {
    SCOPED_TRACE(a);
    const KVTCtrlStatisticSlider* bar = screen()->m_ctrlStatistic[a].Get();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->m_lblStats[0]->text, want[a].home);
    EXPECT_EQ(bar->m_lblStats[1]->text, want[a].away);
    EXPECT_EQ(bar->m_lblCondition[0]->text, want[a].homeCondi);
    EXPECT_EQ(bar->m_lblCondition[1]->text, want[a].awayCondi);
    EXPECT_NEAR(bar->m_sliderBase->value(), want[a].share, 1e-4f);
  }
}

}  // namespace
}  // namespace kvt::test
