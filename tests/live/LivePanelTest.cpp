// The live screen over the local test server and the engine library in its script mode: the
// reactions to each play state, goal counting with the scorer log, a long Goal state at low
// speed, the trace lines, and the hand-over at the end.
#include <gtest/gtest.h>

#include <filesystem>

#include "TalvoquornTest.h"
#include "device/ScriptedActivity.h"
#include "club/KVTCardManager.h"
#include "engine/ui/SpriteSheet.h"
#include "live/KVTLiveManager.h"
#include "live/KVTLiveMarshalling.h"
#include "live/KVTLiveScene.h"
#include "live/KVTLiveState.h"
#include "live/KVTPanelLive.h"
#include "live/LiveFixture.h"
#include "platform/KVTAndroidManager.h"
#include "server/ServerFixture.h"
#include "shell/KVTShellTrace.h"

namespace kvt::test {
namespace {

namespace fs = std::filesystem;
using E = KVTPanelLive::eLiveEffect;

// Plays scripted matches through the live screen and compares the panel, the player models and the
// static live state with what the script should cause. Start logs in, begins a friendly, hands the
// keyframes to the engine library and switches to the live panel; the tests then advance frame by
// frame and read the results. A keyframe holds its start time, play state, match minute and
// second, scorer, assister and foul kind, in that order. Much of the state is static and outlives
// a test, so the fixture resets it before and after each one.
class LivePanel : public ServerFixture {
 protected:
  LivePanel() {
    KVTLiveManager::ResetClassSettings();
    KVTLiveState::ResetClassSettings();
    KVTLiveTeam::m_OpponentTeam.reset();
    TalvoquornTest_Reset();
    KVTLiveMarshalling::UseTable(nullptr);
    // The library folder is found from the running executable and not from the working directory:
    // a binary at build/tests/run gives build/app.
    KVTLiveMarshalling::SetLibraryFolder(fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "app");
    kvt::live::BuildLive(tw.world());
    server.AnswerCatalogue();
    tw.RunFrame();
  }
  ~LivePanel() override {
    // A test's hook can capture that test's local variables by reference. They are gone by now, so
    // the hook must not stay set for the next test.
    KVTShellTrace::hook = nullptr;
    TalvoquornTest_Reset();
    KVTLiveMarshalling::SetLibraryFolder({});
    KVTLiveManager::ResetClassSettings();
    KVTLiveState::ResetClassSettings();
    KVTLiveTeam::m_OpponentTeam.reset();
  }
  KVTLiveManager* live() { return KVTLiveManager::inst(); }
  // One array holds both teams: 0 to 17 are the user's players, and the opponent's begin at 18.
  KVTLivePlayer* Model(int i) { return live()->m_cLiveInfo.allPlayerModel[static_cast<size_t>(i)].Get(); }

  // Logged in, a friendly begun and accepted, the script set, play started on the live screen.
  KVTPanelLive* Start(const TalvoquornKeyframe* script, int n) {
    Login(18);
    tw.RunSeconds(3.1f);
    CClubInfo club = Club(555, u"Rivals Of The Test", 60);
    CPlayerList players;
    players.cPlayer = Side(500, All(50));
    players.nCount = 18;
    KVTPanel* host = pm()->GetEnablePanel(pm()->GetCurPanel());
    // BeginLiveMode is a routine, so it needs an enabled panel to run on; the current one serves
    // as host until the pre-match screen comes up.
    host->StartRoutine(live()->BeginLiveMode(eKVTMatchType::Friendly, CMatchAddStatsList{}, club, players));
    // Null tells the caller that the match never got under way, so callers check the result before
    // they use the panel.
    if (!RunUntil([&] { return pm()->GetCurPanel() == eKVTPanel::LivePrevious; })) return nullptr;
    // The script has to be in place before live play is enabled and the panel opens.
    TalvoquornTest_SetScript(script, n);
    live()->SetEnableLive(true);
    pm()->SetCurPanel(eKVTPanel::Live);
    tw.RunFrames(2);
    return dynamic_cast<KVTPanelLive*>(pm()->GetEnablePanel(eKVTPanel::Live));
  }

  // The device's vibrations over a short match and a second after its end (-1: no end).
  int VibrationsOfAMatch(bool alarm) {
    auto act = std::make_shared<device::ScriptedActivity>();
    device::Activity::Provide(act);
    // The manager is built after the scripted activity has been provided, so that its vibrations
    // are counted there.
    tw.world().Build([&] { tw->CreateObject(KVTAndroidManager::kTypeName)->AddComponent<KVTAndroidManager>(); });
    const TalvoquornKeyframe script[] = {{0.0f, 1, 0, 1, -1, -1, 3}, {1.0f, 3, 90, 0, -1, -1, 3}};
    if (!Start(script, 2)) return -1;
    // Set after Start and before the first frame of the wait, so the setting is in force when the
    // match ends.
    KVTLiveManager::m_bVibrationAlram = alarm;
    for (int f = 0; f < 3000 && !KVTLiveState::m_bEndMatch; ++f) tw.RunFrame();
    if (!KVTLiveState::m_bEndMatch) return -1;
    // The extra 60 frames give a late or repeated vibration time to show up in the count.
    tw.RunFrames(60);
    return act->vibrations;
  }
};

TEST_F(LivePanel, GoalsByPlayersSeventeenEighteenAndTwentyFillTheScorerLog) {
  const TalvoquornKeyframe script[] = {
      {0.0f, 0, 0, 0, -1, -1, 3},   {1.0f, 1, 0, 1, -1, -1, 3},
      {3.0f, 2, 10, 0, 17, 5, 3},   // the user's 17, assist 5
      {4.0f, 1, 10, 30, -1, -1, 3},
      {9.0f, 2, 20, 0, 18, 20, 3},  // the opponent's 18: its assist is never counted
      {10.0f, 1, 20, 30, -1, -1, 3},
      {15.0f, 2, 30, 0, 17, 17, 3}, // 17 again, "assisted" by himself: ignored
      {16.0f, 1, 30, 30, -1, -1, 3},
      {21.0f, 2, 40, 0, 20, -1, 3}, // the opponent's 20
      {22.0f, 1, 40, 30, -1, -1, 3},
      {24.0f, 4, 45, 0, -1, -1, 3},  // HalfTime
      {25.0f, 6, 45, 0, -1, -1, 3},
      {26.0f, 1, 45, 0, -1, -1, 3},
      {28.0f, 3, 90, 0, -1, -1, 3},
  };
  std::vector<std::string> lines;
  // Installed before Start, because the first play line is traced at match second 1 and would be
  // easy to miss later.
  KVTShellTrace::hook = [&](const std::string& l) { lines.push_back(l); };
  KVTPanelLive* panel = Start(script, 14);
  ASSERT_NE(panel, nullptr);
  // The frame limit turns a match that never ends into a failed assertion instead of an endless
  // loop.
  for (int f = 0; f < 3000 && !KVTLiveState::m_bEndMatch; ++f) tw.RunFrame();
  ASSERT_TRUE(KVTLiveState::m_bEndMatch);
  tw.RunFrames(2);

  struct Row {
    bool goal;
    int model;
    int min;
    int count;
  };
  // Four goals give five rows, in the order they happened. Only the goal at minute 10 adds an
  // assist row; the assists by 20 and by 17 himself add none. The goal at minute 30 is the second
  // by 17, so its count is 2.
  const Row want[] = {{true, 17, 10, 1}, {false, 5, 10, 1}, {true, 18, 20, 1}, {true, 17, 30, 2}, {true, 20, 40, 1}};
  // This must stop the test on a mismatch, since the loop below indexes the expected rows by the
  // length of the real list.
  ASSERT_EQ(panel->m_listScorer.size(), std::size(want));
  size_t k = 0;
  for (const KVTScorerSave& s : panel->m_listScorer) {
    EXPECT_EQ(s.m_isGoaler, want[k].goal) << k;
    EXPECT_EQ(s.m_player.Get(), Model(want[k].model)) << k;
    EXPECT_EQ(s.m_min, want[k].min) << k;
    EXPECT_EQ(s.m_count, want[k].count) << k;
    ++k;
  }
  EXPECT_EQ(Model(17)->m_iGoals, 2);
  EXPECT_EQ(Model(5)->m_iAssists, 1);
  EXPECT_EQ(Model(20)->m_iAssists, 0);
  EXPECT_EQ(Model(17)->m_iAssists, 0);

  // Looks for a part of a line, so text before or after the expected words does not matter.
  auto has = [&](const std::string& part) {
    for (const auto& l : lines)
      if (l.find(part) != std::string::npos) return true;
    return false;
  };
  const std::string scorer = engine::text::ToUtf8(Model(17)->m_szName);
  const std::string assister = engine::text::ToUtf8(Model(5)->m_szName);
  // An empty name would leave the expected goal line without a scorer, and the search would prove
  // little.
  ASSERT_FALSE(scorer.empty());
  EXPECT_TRUE(has("live 10:00 1-0 goal 10' " + scorer + ", assist " + assister));
  EXPECT_TRUE(has("live 00:01 0-0 PlayIng"));
  // Both goals by 17 count for the user, those by 18 and 20 for the opponent, and each goal also
  // counts as a shot on target.
  EXPECT_TRUE(has("live half time: score 2-2, shots 2-2, on target 2-2"));
  EXPECT_TRUE(has("live full time: score 2-2"));
}

TEST_F(LivePanel, LongGoalStateAtLowSpeedCountsOnce) {
  const TalvoquornKeyframe script[] = {
      {0.0f, 1, 0, 1, -1, -1, 3},
      {0.5f, 2, 12, 0, 9, -1, 3},  // a Goal state of 2 s of engine time
      {2.5f, 1, 12, 30, -1, -1, 3},
  };
  KVTPanelLive* panel = Start(script, 3);
  ASSERT_NE(panel, nullptr);
  KVTLiveManager::m_fGameSpeed = 0.2f;  // 2 s of engine time take about 8.3 s
  bool sawGoal = false, sawEnd = false;
  // The Goal state ends at 2.5 s of engine time, about 10.4 s at this speed, so 14 s of frames are
  // enough.
  for (int f = 0; f < 60 * 14 && !sawEnd; ++f) {
    tw.RunFrame();
    sawGoal = sawGoal || KVTLiveState::m_eCurPlayMode == ePlayState::Goal;
    // PlayIng also comes before the goal, so it marks the end only once Goal has been seen.
    sawEnd = sawGoal && KVTLiveState::m_eCurPlayMode == ePlayState::PlayIng;
  }
  ASSERT_TRUE(sawEnd);
  // The Goal state stays up for hundreds of frames here; counting per frame instead of per change
  // of state would give far more than one.
  EXPECT_EQ(Model(9)->m_iGoals, 1);
  EXPECT_EQ(panel->m_listScorer.size(), 1u);
}

using Sprites = std::vector<std::string>;

// A missing emblem gives an empty list and a missing layer a question mark, so neither can pass
// for an expected set of names.
Sprites Shown(const KVTCtrlEmblem* emblem) {
  Sprites out;
  if (emblem)
    for (const auto& layer : emblem->m_sprPart) out.push_back(layer ? layer->spriteName : "?");
  return out;
}

TEST_F(LivePanel, ScoreBoardAndBannersShowTheClubsEmblems) {
  const TalvoquornKeyframe script[] = {{0.0f, 1, 0, 1, -1, -1, 3}};
  KVTPanelLive* panel = Start(script, 1);
  ASSERT_NE(panel, nullptr);
  club()->m_cMyClubInfo.SetInt(eKVTMSGClubInfo::TeamEmblem, 12141618);
  KVTLiveTeam::Opponent().cClubInfo.SetInt(eKVTMSGClubInfo::TeamEmblem, 10111213);
  // The score board picks up the new emblem numbers in a frame, while the banner below is filled
  // directly by SetGoalPlayer.
  tw.RunFrame();
  // Background, symbol, front and back decoration, two digits each.
  const Sprites mine{"Emblem_Shape_12", "Emblem_Symbol_14", "Emblem_Ribbon_16", "Emblem_Frame_18"};
  const Sprites theirs{"Emblem_Shape_10", "Emblem_Symbol_11", "Emblem_Ribbon_12", "Emblem_Frame_13"};
  KVTCtrlScore* board = panel->m_ctrlScore.Get();
  EXPECT_EQ(Shown(board->m_ctrlEmblem[0].Get()), mine);
  EXPECT_EQ(Shown(board->m_ctrlEmblem[1].Get()), theirs);
  KVTCtrlGoalPlayer* banner = panel->m_ctrlGaolPlayer.Get();
  banner->SetGoalPlayer(true, Model(17), 10);  // the user's side
  EXPECT_EQ(Shown(banner->m_ctrlEmblem.Get()), mine);
  banner->SetGoalPlayer(true, Model(18), 11);  // the opponent's
  EXPECT_EQ(Shown(banner->m_ctrlEmblem.Get()), theirs);

  // A national team shows its club id as the background alone.
  KVTLiveTeam::Opponent().eMatchType = eKVTMatchType::AMatch;
  // The club id becomes the first sprite name as it stands, and the other three layers are
  // emptied, so nothing of the former emblem remains.
  KVTLiveTeam::Opponent().iClubID = 82;
  tw.RunFrame();
  EXPECT_EQ(Shown(board->m_ctrlEmblem[1].Get()), (Sprites{"82", "", "", ""}));
  EXPECT_EQ(Shown(board->m_ctrlEmblem[0].Get()), mine);
  banner->SetGoalPlayer(false, Model(18), 12);
  EXPECT_EQ(Shown(banner->m_ctrlEmblem.Get()), (Sprites{"82", "", "", ""}));
  // The banner showed the opponent's single layer just before, so this also checks that all four
  // layers come back.
  banner->SetGoalPlayer(true, Model(3), 13);
  EXPECT_EQ(Shown(banner->m_ctrlEmblem.Get()), mine);
}

TEST_F(LivePanel, BannerPictureIsShownOnlyWhenItsAtlasHoldsTheCostume) {
  const TalvoquornKeyframe script[] = {{0.0f, 1, 0, 1, -1, -1, 3}};
  KVTPanelLive* panel = Start(script, 1);
  ASSERT_NE(panel, nullptr);
  // Four different colours, so that a match with the third one proves the lookup by position.
  const engine::Color gk{1, 0, 0, 1}, df{0, 1, 0, 1}, mf{0, 0, 1, 1}, st{1, 1, 0, 1};
  KVTCardManager::inst()->m_PositionColor = {gk, df, mf, st};
  KVTLivePlayer* scorer = Model(17);
  scorer->m_custumeId = 3456;
  scorer->m_ePosition = eKVTPosition::MF;
  KVTCtrlGoalPlayer* banner = panel->m_ctrlGaolPlayer.Get();

  banner->SetGoalPlayer(true, scorer, 10);
  EXPECT_EQ(banner->m_sprPicture->spriteName, "3456");
  EXPECT_FALSE(banner->m_objPictureRoot->IsActive());  // the portraits hold only the stand-in

  banner->m_sprPicture->atlas = engine::ui::SpriteSheet::Register("LiveBannerTestPortraits", {"3456", "10000"});
  // The atlas is looked at inside SetGoalPlayer, so the banner has to be filled again after the
  // sheet has changed.
  banner->SetGoalPlayer(true, scorer, 10);
  EXPECT_TRUE(banner->m_objPictureRoot->IsActive());
  EXPECT_EQ(banner->m_sprUniform->color, mf);
  EXPECT_EQ(banner->m_sprUniformCover->color, mf);

  scorer->m_custumeId = 77;
  banner->SetGoalPlayer(true, scorer, 10);
  // The sprite name is set even when the sheet lacks it; only the picture root is switched off.
  EXPECT_EQ(banner->m_sprPicture->spriteName, "77");
  EXPECT_FALSE(banner->m_objPictureRoot->IsActive());
}

TEST_F(LivePanel, TheEndOfAMatchVibratesOnceWhenTheAlarmIsOn) { EXPECT_EQ(VibrationsOfAMatch(true), 1); }

// A match that fails to start or end gives -1, so it cannot pass for a silent one.
TEST_F(LivePanel, TheEndOfAMatchDoesNotVibrateWhenTheAlarmIsOff) { EXPECT_EQ(VibrationsOfAMatch(false), 0); }

TEST_F(LivePanel, EachPlayStateStartsItsEffectAndFlash) {
  struct Case {
    int state;
    // The foul kind can decide the reaction: state 28 starts the Foul effect with kind 0 and
    // nothing with kind 3.
    int foul;
    int effect;  // -1 none
    int flash;   // -1 none
  };
  // Cases without a flash are each followed by one with a flash, so that the pass-rate flash
  // (after 20 s without any) never comes up.
  const Case cases[] = {
      {26, 3, static_cast<int>(E::PenaltyKick), 2}, {28, 0, static_cast<int>(E::Foul), -1},
      {33, 3, static_cast<int>(E::OffSide), 2},     {28, 3, -1, -1},
      {29, 1, static_cast<int>(E::Foul), 2},        {6, 3, static_cast<int>(E::HalfTime), -1},
      {32, 0, static_cast<int>(E::Foul), 2},        {4, 3, static_cast<int>(E::SecondHalf), -1},
      {20, 3, -1, 0},                               {23, 3, -1, 1},
      {8, 3, -1, 2},                                {1, 3, -1, 4},
  };
  // Each case lasts 1 s of engine time after 11 s of throw-in (no reaction); all past minute 15.
  std::vector<TalvoquornKeyframe> script;
  float t = 0;
  for (const Case& c : cases) {
    script.push_back({t, 14, 20, 0, -1, -1, 3});
    // Case i starts at 12 * i + 11 seconds, so the first comes at 11 and the second at 23.
    script.push_back({t + 11, c.state, 20, 0, -1, -1, c.foul});
    t += 12;
  }
  script.push_back({t, 14, 20, 0, -1, -1, 3});
  KVTPanelLive* panel = Start(script.data(), static_cast<int>(script.size()));
  ASSERT_NE(panel, nullptr);
  // -1 stands for nothing seen, which is also how the table writes no effect or no flash.
  std::vector<int> effects(std::size(cases), -1), flashes(std::size(cases), -1);
  int current = -1;  // the case whose state began last
  int framesIn = 0;  // frames since it began
  ePlayState before = KVTLiveState::m_eCurPlayMode;
  for (int f = 0; f < 60 * 130 && current < static_cast<int>(std::size(cases)); ++f) {
    tw.RunFrame();
    const ePlayState now = KVTLiveState::m_eCurPlayMode;
    // Throw-in lies between any two cases, so a change to another state always starts the next
    // case, even where state 28 comes twice.
    if (now != before && static_cast<int>(now) != 14) {
      ++current;
      framesIn = 0;
    }
    ++framesIn;
    before = now;
    // Before the first case the index is -1 and must not reach the vectors.
    if (current < 0 || current >= static_cast<int>(std::size(cases))) continue;
    const auto c = static_cast<size_t>(current);
    // Keeps the first effect seen, and only while the case's own state lasts, so one left over in
    // the throw-in is not counted.
    if (effects[c] == -1 && panel->oldPlayIndex >= 0 && static_cast<int>(now) == cases[c].state) effects[c] = panel->oldPlayIndex;
    if (flashes[c] == -1 && framesIn <= 2) flashes[c] = panel->curStaticsIndex;  // a flash starts as its state begins
  }
  for (size_t i = 0; i < std::size(cases); ++i) {
    EXPECT_EQ(effects[i], cases[i].effect) << "state " << cases[i].state << " foul " << cases[i].foul;
    EXPECT_EQ(flashes[i], cases[i].flash) << "state " << cases[i].state << " foul " << cases[i].foul;
  }
}

}  // namespace
}  // namespace kvt::test
