// The animation drivers: the animator's named parameters from engine records, the kick table,
// the smoothing, the keeper's catch and release, the events; and the legacy clip choice.
#include <gtest/gtest.h>

#include "LiveSceneFixture.h"

#include "live/KVTLiveAnimCtrl.h"
#include "live/KVTLiveAnimation.h"

namespace kvt::test {
namespace {

// Feeds hand-made engine records to a player's animation driver and reads the outcome from the
// animator's parameters, the player's lock flags and the ball's holder. The fixture builds a scene
// for each test, starts the match and takes model 0 as a goalkeeper in open play. Tests call
// UpdateAnimator directly, so one call is one smoothing step and the expected values can be worked
// out by hand. The driver also depends on the play mode in KVTLiveState and on the action of the
// previous record, so the order of the calls within a test matters. The two tests of static
// functions need no scene.
constexpr int32_t NOTTING = 0, KICK = 5000, GK_CATCH = 12000, GK_CATCH_MOVE = 12500;

class LiveAnim : public LiveSceneFixture {
 protected:
  void SetUp() override {
    // If the scene fails to build, the macro returns from SetUp here, before the lines below
    // follow pointers that were never set.
    ASSERT_NO_FATAL_FAILURE(BuildScene());
    live->MatchStart();
    model = live->m_cLiveInfo.allPlayerModel[0].Get();
    model->m_ePosition = eKVTPosition::GK;
    drv = model->animDriver.Get();
    anim = model->animCtrl.Get();
    ball = live->m_LiveRoot->m_Ball.Get();
    KVTLiveState::m_eCurPlayMode = ePlayState::PlayIng;
  }
  // The model at the origin, the ball `dist` away.
  void BallAt(float dist) {
    // The distance is set through the ball's engine record, not its transform. Only the first
    // component is written, so the distance equals dist while the other two are zero.
    model->transform().localPosition = {0, 0, 0};
    ball->m_pData.kPos[0] = dist;
  }
  static sPlayerData Rec(int32_t action, float p1 = 0, float p2 = 0) {
    // The braces zero the whole record, so a field that a test does not name reads as no speed and
    // movement 0.
    sPlayerData d{};
    d.eAnimState = action;
    d.fAnimStateParam1 = p1;
    d.fAnimStateParam2 = p2;
    return d;
  }

  // Borrowed from the scene that BuildScene makes; the fixture does not own them.
  KVTLivePlayer* model = nullptr;
  KVTLiveAnimCtrl* drv = nullptr;
  engine::Animator* anim = nullptr;
  KVTLiveBall* ball = nullptr;
};

TEST(LiveAnimKick, KickTypeByCodeAndTheKeepersRestarts) {
  struct Row {
    float code;
    int type;
  };
  // For an outfield player the code alone decides, although a goal kick is passed as the state.
  // 70000.9 gives the same 201 as 70000, so the fraction is dropped and not rounded up to 70001.
  // Codes outside the listed groups, such as 12345, give 1.
  const Row outfield[] = {{50100, 2},  {50200, 3},  {50210, 3},  {50300, 4},   {50310, 4},   {50400, 8},
                          {50410, 8},  {60000, 5},  {60010, 5},  {60100, 3},   {60110, 3},   {60300, 7},
                          {70000, 201}, {70000.9f, 201}, {70010, 5}, {80000, 202}, {80010, 201}, {80020, 200},
                          {50000, 1},  {60200, 1},  {12345, 1}};
  for (const Row& r : outfield)
    EXPECT_EQ(KVTLiveAnimCtrl::KickType(r.code, false, ePlayState::GoalKick), r.type) << r.code;
  struct KeeperRow {
    ePlayState state;
    int type;
  };
  // The code stays at 70000.9 while the state changes, so the differences come from the keeper's
  // restart. In open play the keeper gets 201, as an outfield player does.
  const KeeperRow keeper[] = {{ePlayState::ShortGoalKick, 4}, {ePlayState::GoalKick, 2},     {ePlayState::LongGoalKick, 1},
                              {ePlayState::GK_Catch_Short, 1000}, {ePlayState::GK_Catch, 1000}, {ePlayState::GK_Catch_Long, 1000},
                              {ePlayState::PlayIng, 201}};
  for (const KeeperRow& r : keeper)
    EXPECT_EQ(KVTLiveAnimCtrl::KickType(70000.9f, true, r.state), r.type) << static_cast<int>(r.state);
}

TEST_F(LiveAnim, KickRecordWritesKickTypeAndFoot) {
  model->m_ePosition = eKVTPosition::ST;
  drv->UpdateAnimator(Rec(KICK, 70000.9f, 0.5f));
  EXPECT_EQ(anim->GetInteger("Kick_Type"), 201);
  EXPECT_EQ(anim->GetFloat("Kick_FootType"), 0.5f);
  EXPECT_EQ(anim->GetInteger("AnimStateType"), KICK);
  // The same model becomes a keeper between two updates, which shows that position and play mode
  // are read at each update. With the code unchanged, the type goes from 201 to 2.
  model->m_ePosition = eKVTPosition::GK;
  KVTLiveState::m_eCurPlayMode = ePlayState::GoalKick;
  drv->UpdateAnimator(Rec(KICK, 70000.9f));
  EXPECT_EQ(anim->GetInteger("Kick_Type"), 2);
}

TEST_F(LiveAnim, SpeedRisesSlowerThanItFalls) {
  sPlayerData fast{};
  fast.kVal[0] = 6;
  fast.kVal[2] = 8;  // length 10
  drv->UpdateAnimator(fast);
  EXPECT_NEAR(anim->GetFloat("Speed"), 1.0f, 1e-5f);  // 0 + 10 x 0.1
  // Set by hand so that the fall starts from 10; the step before left only 1.0, too little to
  // compare the two rates on equal terms.
  anim->SetFloat("Speed", 10);
  drv->UpdateAnimator(sPlayerData{});
  EXPECT_NEAR(anim->GetFloat("Speed"), 8.6f, 1e-5f);  // 10 - 10 x 0.14
}

TEST_F(LiveAnim, KeeperCatchHoldsTheBallUntilOpenPlayResumes) {
  BallAt(1.5f);
  drv->UpdateAnimator(Rec(GK_CATCH));
  EXPECT_TRUE(anim->GetBool("IsCatchBall"));
  EXPECT_EQ(ball->m_ballHasPlayer.Get(), model);
  EXPECT_TRUE(model->m_bIsForceRot);
  // The play mode is still open play from SetUp, so a record without an action gives the ball up.
  drv->UpdateAnimator(Rec(NOTTING));
  EXPECT_FALSE(anim->GetBool("IsCatchBall"));
  EXPECT_EQ(ball->m_ballHasPlayer.Get(), nullptr);
}

TEST_F(LiveAnim, CatchMoveHoldsOnlyDuringTheKeepersRestart) {
  BallAt(1.9f);
  // 1.9 is near enough, as the second try below shows; what is lacking here is the keeper's
  // restart mode.
  drv->UpdateAnimator(Rec(GK_CATCH_MOVE));
  EXPECT_FALSE(anim->GetBool("IsCatchBall"));
  EXPECT_EQ(ball->m_ballHasPlayer.Get(), nullptr);
  KVTLiveState::m_eCurPlayMode = ePlayState::GK_Catch;
  drv->UpdateAnimator(Rec(GK_CATCH_MOVE));
  EXPECT_TRUE(anim->GetBool("IsCatchBall"));
  EXPECT_EQ(ball->m_ballHasPlayer.Get(), model);
  BallAt(2.5f);  // too far: no catch
  // The catch above left the flag set and the ball held. Both are undone by hand, or the last
  // check would read the old catch instead of the refusal at 2.5.
  anim->SetBool("IsCatchBall", false);
  ball->SetForcePosition(nullptr);
  drv->UpdateAnimator(Rec(GK_CATCH));
  EXPECT_FALSE(anim->GetBool("IsCatchBall"));
}

TEST_F(LiveAnim, ChangeOfActionClearsTheRotationLock) {
  drv->UpdateAnimator(Rec(KICK, 50100));
  // Set after the first kick record, because that record is itself a change of action and would
  // clear the lock. The repeated kick then has to leave it alone.
  model->m_bIsForceRot = true;
  drv->UpdateAnimator(Rec(KICK, 50100));
  EXPECT_TRUE(model->m_bIsForceRot);
  drv->UpdateAnimator(Rec(NOTTING));
  EXPECT_FALSE(model->m_bIsForceRot);
}

TEST_F(LiveAnim, MovementMappingSmoothsAndIdleDefenceLeavesItAlone) {
  sPlayerData side{};
  side.eAnimMove = 1000;  // MOVE_SIDE
  side.fAnimMoveParam1 = 1;
  side.eAiStrategy = 30;  // GK_Tense
  drv->UpdateAnimator(side);
  EXPECT_NEAR(anim->GetFloat("Move_Type"), 0.2f, 1e-5f);  // lerp(0, 1, 0.2)
  EXPECT_NEAR(anim->GetFloat("DirMove"), 0.2f, 1e-5f);
  EXPECT_NEAR(anim->GetFloat("Tense"), 0.2f, 1e-5f);
  sPlayerData defence = side;
  defence.eAnimMove = 1;  // IDLE_DEFENCE
  defence.fAnimMoveParam1 = 5;
  // Smoothing on towards the new record would move DirMove from 0.2 to 0.2 + (5 - 0.2) x 0.2 =
  // 1.16, so an unchanged 0.2 proves that the step was skipped. Only AnimMoveType follows the
  // record at once.
  drv->UpdateAnimator(defence);
  EXPECT_NEAR(anim->GetFloat("Move_Type"), 0.2f, 1e-5f);
  EXPECT_NEAR(anim->GetFloat("DirMove"), 0.2f, 1e-5f);
  EXPECT_NEAR(anim->GetFloat("Tense"), 0.2f, 1e-5f);
  EXPECT_EQ(anim->GetInteger("AnimMoveType"), 1);
}

TEST_F(LiveAnim, HalfTimeEndsTheActionEveryStepAndReleasesTheBall) {
  KVTLiveState::m_bHalfTime = true;
  for (int i = 0; i < 3; ++i) {
    // The ball, the lock and the trigger are put back on each pass while the record stays the
    // same. This shows that half time acts on every step and not just on a change of action.
    ball->SetForcePosition(model);
    model->m_bIsForcePos = true;
    anim->ResetTrigger("Trigger_EndEvent");
    drv->UpdateAnimator(Rec(NOTTING));
    EXPECT_TRUE(anim->IsTriggerSet("Trigger_EndEvent")) << i;
    EXPECT_EQ(ball->m_ballHasPlayer.Get(), nullptr) << i;
    EXPECT_FALSE(model->m_bIsForcePos) << i;
  }
}

TEST_F(LiveAnim, ClipEventsByNameHandAndReleaseTheBall) {
  anim->RaiseEvent("OnEventCatchBallStart");
  EXPECT_EQ(ball->m_ballHasPlayer.Get(), model);
  anim->RaiseEvent("OnEventThrowingStart");
  EXPECT_EQ(ball->m_ballHasPlayer.Get(), nullptr);
  anim->RaiseEvent("OnEventThrowingReady");
  model->m_bIsForceRot = true;
  // The lock and DirEvent get values other than their cleared ones first, so that the reset by the
  // kick's end can be seen.
  anim->SetFloat("DirEvent", 3);
  anim->RaiseEvent("OnEventKickEnd", 1);
  EXPECT_EQ(ball->m_ballHasPlayer.Get(), nullptr);
  EXPECT_FALSE(model->m_bIsForceRot);
  EXPECT_EQ(anim->GetFloat("DirEvent"), 0);
  EXPECT_TRUE(anim->IsTriggerSet("Trigger_EndEvent"));
}

TEST(LiveLegacyClip, ClipByMovementAndSpeed) {
  struct Row {
    int32_t move;
    float speed;
    int clip;  // -1 the idle clip
  };
  // The speed picks the clip within a movement: for 3000, speeds 1.0, 3.9, 4.5 and 5.1 give clips
  // 0, 8, 9 and 10. A slow 0.1 falls back to the idle clip, and so does movement 10100 even at
  // 3.0.
  const Row rows[] = {{0, 1.0f, 0},     {0, 2.0f, 3},     {1, 4.0f, 4},    {10000, 5.0f, 5}, {1000, 1.0f, 2},
                      {1000, 3.0f, 7},  {2000, 1.1f, 1},  {2000, 9.0f, 6}, {3000, 1.0f, 0},  {3000, 3.9f, 8},
                      {3000, 4.5f, 9},  {3000, 5.1f, 10}, {10100, 3.0f, -1}, {0, 0.1f, -1}};
  for (const Row& r : rows) EXPECT_EQ(KVTLiveAnimation::ChooseMoveClip(r.move, 0, r.speed), r.clip) << r.move << " " << r.speed;
  EXPECT_EQ(KVTLiveAnimation::ChooseMoveClip(0, 5000, 3.0f), -1);  // an action plays the idle clip
}

}  // namespace
}  // namespace kvt::test
