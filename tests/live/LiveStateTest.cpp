// The game-state reader, the match sounds, the fixed-step loop and the engine-index helper, over
// a scripted engine of the tests' own.
#include <gtest/gtest.h>

#include "LiveSceneFixture.h"

namespace kvt::test {
namespace {

using S = eKVTLiveAudioSource;

// Tests hand the scripted engine a list of keys, an engine time with a play state and, for a goal,
// an engine index. They then run frames and compare sounds, flags and counters.
class LiveState : public LiveSceneFixture {
 protected:
  // A fatal failure inside BuildScene leaves just that function. The wrapper makes SetUp stop too,
  // and googletest then skips the test body instead of running it on a half-built scene.
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(BuildScene());
  }

  // Play starts with the script given; the engine time runs 0.024 s per fixed step of 0.02 s.
  void Play(std::vector<FakeEngine::Key> script) {
    // The script goes in before play is enabled, so the first step already finds its keys.
    FakeEngine::script = std::move(script);
    live->SetEnableLive(true);
  }
  // Frames until the engine has run `seconds` of update time.
  void RunEngine(float seconds) {
    // The end is counted from the present engine time, so calls add up: 1.5 and then 2.0 reach
    // about 3.5. The loop has no limit of its own; with play off or game speed 0 the time stands
    // still and it would not return.
    const float end = FakeEngine::time + seconds;
    while (FakeEngine::time < end) tw.RunFrame();
  }
  // The count runs on for the whole test, so expectations after a second RunEngine are totals, not
  // increases.
  int Plays(S s) { return live->m_audioSrc[static_cast<size_t>(s)]->playCount(); }
  bool Playing(S s) { return live->m_audioSrc[static_cast<size_t>(s)]->isPlaying(); }

};

// Index 17 is the last of the user's eighteen and 18 the first of the other side, so the two goals
// test both edges of the split.
TEST_F(LiveState, GoalOfEngineIndexSeventeenCheersEighteenJeers) {
  Play({{0, ePlayState::PlayIng}, {1, ePlayState::Goal, 17}, {2, ePlayState::PlayIng}, {3, ePlayState::Goal, 18}});
  RunEngine(1.5f);
  EXPECT_EQ(Plays(S::CrowdGoal), 1);
  EXPECT_EQ(Plays(S::CrowdJeer), 0);
  EXPECT_EQ(KVTLiveState::m_State.iScore[1], 1);  // element 1: the user's side
  RunEngine(2.0f);
  EXPECT_EQ(Plays(S::CrowdGoal), 1);  // a state held for several frames sounds once
  EXPECT_EQ(Plays(S::CrowdJeer), 1);
  EXPECT_EQ(KVTLiveState::m_State.iScore[0], 1);
  EXPECT_EQ(KVTLiveState::m_State.mainPlayerIndex, 18);
}

// The three runs stop at about 3.5, 4.5 and 8.5 s, each half a second into the state being
// checked. Goals by 3 and 30 make it 1 to 1 at the first break, and the one by 9 makes it 2 to 1
// before the second.
TEST_F(LiveState, SecondHalfKickOffWhistlesAndCheersOnlyWhenTheUserLeads) {
  Play({{0, ePlayState::PlayIng}, {0.5f, ePlayState::Goal, 3}, {1, ePlayState::PlayIng}, {1.5f, ePlayState::Goal, 30},
        {2, ePlayState::PlayIng}, {3, ePlayState::HalfTime}, {4, ePlayState::HalfTimeScene}, {5, ePlayState::PlayIng},
        {6, ePlayState::Goal, 9}, {7, ePlayState::PlayIng}, {8, ePlayState::HalfTime}});
  RunEngine(3.5f);  // 1 to 1 at the break
  EXPECT_EQ(Plays(S::WhistleLong), 1);
  EXPECT_EQ(Plays(S::CrowdBG1_Shot), 0);
  EXPECT_TRUE(KVTLiveState::m_bHalfTime);
  RunEngine(1.0f);
  EXPECT_EQ(Plays(S::WhistleTwo), 1);
  EXPECT_TRUE(KVTLiveState::m_bHalfTime);
  RunEngine(4.0f);  // 2 to 1 for the user
  EXPECT_EQ(Plays(S::WhistleLong), 2);
  EXPECT_EQ(Plays(S::CrowdBG1_Shot), 1);
}

TEST_F(LiveState, GameOverEndsTheMatchInTheSameFrameWithOneWhistle) {
  Play({{0, ePlayState::PlayIng}, {1, ePlayState::Whistle}, {1.5f, ePlayState::PlayIng}, {2, ePlayState::GameOver}});
  RunEngine(1.2f);
  EXPECT_EQ(Plays(S::WhistleShot), 1);
  // The flag is checked before each frame and again right after the loop. Setting it a frame early
  // fails inside the loop, and a frame late fails below it.
  while (!KVTLiveState::IsValidCurPlayMode(ePlayState::GameOver, false)) {
    EXPECT_FALSE(KVTLiveState::m_bEndMatch);
    tw.RunFrame();
  }
  EXPECT_TRUE(KVTLiveState::m_bEndMatch);
  EXPECT_EQ(Plays(S::WhistleTwo), 1);
  // GameOver is the last key and stays current, so these frames would expose a whistle repeated
  // per frame.
  tw.RunFrames(30);
  EXPECT_EQ(Plays(S::WhistleTwo), 1);
  EXPECT_TRUE(KVTLiveState::m_bEndMatch);
}

TEST_F(LiveState, CrowdLoopsJoinAfterSixteenSecondsAndStopWithTheMatch) {
  // The volume is set before Play because the live volume is checked straight after it.
  KVTDataManager::m_fVolumeEffect = 0.5f;
  Play({{0, ePlayState::PlayIng}});
  EXPECT_FLOAT_EQ(live->m_audioVolume, 0.5f);  // effect x live-effect volume
  // This is world time, not engine time: 15.5 s and then 16.5 s lie on either side of the
  // sixteen-second mark.
  tw.RunSeconds(15.5f);
  EXPECT_TRUE(Playing(S::CrowdBG2_Long));
  EXPECT_FALSE(Playing(S::CrowdBG2_Long_Clone));
  tw.RunSeconds(1.0f);
  EXPECT_TRUE(Playing(S::CrowdBG2_Long));
  EXPECT_TRUE(Playing(S::CrowdBG2_Long_Clone));
  EXPECT_FLOAT_EQ(live->m_audioSrc[static_cast<size_t>(S::CrowdBG2_Long)]->volume, 0.5f * 0.6f);
  live->EndLiveMode();
  tw.RunFrame();
  EXPECT_FALSE(Playing(S::CrowdBG2_Long));
  EXPECT_FALSE(Playing(S::CrowdBG2_Long_Clone));
  EXPECT_FALSE(KVTLiveState::m_bEnableState);
}

// The expected volume is 0.8 x 0.6 = 0.48. If the second call scaled the source's current volume
// again, it would be 0.288.
TEST_F(LiveState, RepeatedPlayDoesNotFade) {
  live->SetAudioVolume(0.8f);
  live->PlayAudioSource(S::CrowdGoal, 0.4f);
  live->PlayAudioSource(S::CrowdGoal, 0.4f);
  EXPECT_FLOAT_EQ(live->m_audioSrc[static_cast<size_t>(S::CrowdGoal)]->volume, 0.8f * 0.6f);
  EXPECT_EQ(Plays(S::CrowdGoal), 1);  // already playing: not started again
}

TEST_F(LiveState, FixedStepTicksOnlyWhilePlayRunsAtTheChosenSpeed) {
  live->MatchStart();  // the pre-match: models ready, no instance yet
  tw.RunFrames(20);
  EXPECT_EQ(FakeEngine::updates, 0);
  EXPECT_EQ(FakeEngine::playerReads, 0);
  EXPECT_EQ(FakeEngine::ballReads, 0);
  Play({{0, ePlayState::PlayIng}});
  tw.RunSeconds(1.0f);  // 50 fixed steps
  // Frames and fixed steps need not line up exactly, so one step more or less is accepted, plus a
  // little for float rounding.
  EXPECT_NEAR(FakeEngine::time, 50 * 0.024f, 0.024f + 1e-4f);
  EXPECT_EQ(FakeEngine::ballReads, FakeEngine::updates);
  EXPECT_EQ(FakeEngine::playerReads, 22 * FakeEngine::updates);  // each starter in each ticked step; substitutes stay parked
  KVTLiveManager::m_fGameSpeed = 2.0f;
  float before = FakeEngine::time;
  tw.RunSeconds(1.0f);
  EXPECT_NEAR(FakeEngine::time - before, 50 * 0.048f, 0.048f + 1e-4f);
  EXPECT_FLOAT_EQ(KVTLiveManager::m_fAccumtime, 0.048f);
  // Speed 0 must leave the engine time exactly unchanged, hence the comparison without a
  // tolerance.
  KVTLiveManager::m_fGameSpeed = 0.0f;
  before = FakeEngine::time;
  tw.RunSeconds(0.5f);
  EXPECT_EQ(FakeEngine::time, before);
  live->EndLiveMode();
  const int updates = FakeEngine::updates, reads = FakeEngine::ballReads;
  root->sceneObject()->SetActive(true);  // even with the root shown again
  tw.RunSeconds(0.5f);
  EXPECT_EQ(FakeEngine::updates, updates);
  EXPECT_EQ(FakeEngine::ballReads, reads);
  EXPECT_EQ(KVTLiveManager::m_fGameSpeed, 1.0f);
}

// The stop count shows whether a switch took place: 1 after the first choice, still 1 after the
// repeat, and 2 when Top replaces it.
TEST_F(LiveState, SameCameraAgainDoesNothingExceptTheFirstTime) {
  KVTLiveCamera* dynamic = root->m_Camera[0].Get();
  root->SetCurCamera(eLiveCamMode::Dynamic1);  // the first choice always switches
  EXPECT_EQ(dynamic->m_stops, 1);
  EXPECT_TRUE(dynamic->sceneObject()->IsShown());
  root->SetCurCamera(eLiveCamMode::Dynamic1);
  EXPECT_EQ(dynamic->m_stops, 1);
  root->SetCurCamera(eLiveCamMode::Top);
  EXPECT_EQ(dynamic->m_stops, 2);
  EXPECT_FALSE(dynamic->sceneObject()->IsShown());
  EXPECT_TRUE(root->m_Camera[2]->sceneObject()->IsShown());
  EXPECT_EQ(KVTLiveManager::m_curCameraType, eLiveCamMode::Top);
  EXPECT_EQ(root->m_Ball->View(), 2);
}

// The models keep their places in the list and just the indices travel. After swap(11, 4) model 11
// holds index 4 and model 4 holds 11; after swap(12, 11) model 12 holds 4 and model 11 holds 12. A
// lookup that used the index as a list position would return model 4.
TEST_F(LiveState, EngineIndexFindsItsModelAfterChainedSubstitutions) {
  live->MatchStart();
  auto& info = live->m_cLiveInfo;
  ASSERT_EQ(info.allPlayerModel.size(), 36u);
  for (int i = 0; i < 36; ++i) info.allPlayerIndex[static_cast<size_t>(i)] = i;
  // Substitute 11 comes on for starter 4, then substitute 12 for substitute 11.
  auto swap = [&](int in, int out) {
    std::swap(info.allPlayerModel[static_cast<size_t>(in)]->m_iIndex, info.allPlayerModel[static_cast<size_t>(out)]->m_iIndex);
    std::swap(info.allPlayerIndex[static_cast<size_t>(in)], info.allPlayerIndex[static_cast<size_t>(out)]);
  };
  swap(11, 4);
  swap(12, 11);
  KVTLivePlayer* onPitch = live->FindPlayerModel(4);
  ASSERT_NE(onPitch, nullptr);
  EXPECT_EQ(onPitch, info.allPlayerModel[12].Get());
  EXPECT_EQ(onPitch->m_iIndex, 4);
  EXPECT_EQ(live->FindPlayerModel(20), info.allPlayerModel[20].Get());
  LogCapture log;
  EXPECT_EQ(live->FindPlayerModel(36), nullptr);
  EXPECT_EQ(live->FindPlayerModel(-1), nullptr);
  EXPECT_TRUE(log.Contains("outside 0 to 35"));
}

TEST_F(LiveState, NameTypeMinusOneOnlyRedraws) {
  live->MatchStart();
  KVTLiveManager::m_curNameViewType = 2;
  live->ChangeNameType(-1);
  EXPECT_EQ(KVTLiveManager::m_curNameViewType, 2);
  live->ChangeNameType(3);
  EXPECT_EQ(KVTLiveManager::m_curNameViewType, 3);
  // Model 35 is the last one, so two draws show that both calls went through the list to its end,
  // the -1 call included.
  EXPECT_EQ(live->m_cLiveInfo.allPlayerModel[35]->m_nameCardDraws, 2);
}

// The same pointer and a size of 36 show that the second start neither rebuilds nor appends
// models. Index and team must be right again as well.
TEST_F(LiveState, SecondMatchReusesTheModels) {
  live->MatchStart();
  ASSERT_EQ(live->m_cLiveInfo.allPlayerModel.size(), 36u);
  KVTLivePlayer* first = live->m_cLiveInfo.allPlayerModel[7].Get();
  live->EndLiveMode();
  live->MatchStart();
  EXPECT_EQ(live->m_cLiveInfo.allPlayerModel.size(), 36u);
  EXPECT_EQ(live->m_cLiveInfo.allPlayerModel[7].Get(), first);
  EXPECT_EQ(first->m_iIndex, 7);
  EXPECT_EQ(first->m_iTeam, 0);
  EXPECT_EQ(live->m_cLiveInfo.allPlayerModel[25]->m_iTeam, 1);
}

}  // namespace
}  // namespace kvt::test
