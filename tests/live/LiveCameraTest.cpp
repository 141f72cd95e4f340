// The follow cameras: the static and dynamic chase on worked examples, the angle limits, and the
// camera works and celebration camera chosen by the play state.
#include <gtest/gtest.h>

#include "LiveSceneFixture.h"

#include "live/KVTTweenCamera.h"

namespace kvt::test {
namespace {

using engine::Vector3;

// Places the ball and the play state by hand and checks where the follow cameras go and which
// camera is shown. A scene test makes one mode current with Use, sets the state, then calls
// UpdateCamera for the chase or ProcessMountingCams for the camera works and the celebration. The
// play state and the match record are statics of KVTLiveState, so they must be set before the call
// that reads them. The shown camera, m_curCamera, is compared with the follow camera's own one,
// the tween actor's or one mounted on a player. The angle limits are tested through static
// functions without a scene.
class LiveCam : public LiveSceneFixture {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(BuildScene());
    live->MatchStart();
    // Maps each engine index to the model of the same number, so that a scorer given as index 9 is
    // Model(9).
    for (int i = 0; i < 36; ++i) live->m_cLiveInfo.allPlayerIndex[static_cast<size_t>(i)] = i;
  }
  KVTLiveCamera* Use(eLiveCamMode mode) {
    // The mode must be current first, because GetCurCamera returns the camera of whichever mode
    // was set last.
    root->SetCurCamera(mode);
    return root->GetCurCamera();
  }
  void Ball(Vector3 p) { root->m_Ball->transform().localPosition = p; }
  void State(ePlayState s) { KVTLiveState::m_eCurPlayMode = s; }
  KVTLivePlayer* Model(int i) { return live->m_cLiveInfo.allPlayerModel[static_cast<size_t>(i)].Get(); }
  engine::Camera* Own(KVTLiveCamera* c) { return c->sceneObject()->GetComponent<engine::Camera>(); }
  engine::Camera* Actor(KVTLiveCamera* c) { return c->m_tweenCam->actor->GetComponent<engine::Camera>(); }

};

TEST_F(LiveCam, StaticCameraChasesTheBallWithinItsBound) {
  KVTLiveCamera* cam = Use(eLiveCamMode::Static1);
  State(ePlayState::PlayIng);
  Ball({200, 0, 0});
  const Vector3 start = cam->transform().localPosition;
  for (int i = 0; i < 200; ++i) {
    cam->UpdateCamera();
    // Checked at every step and not only at the end, so an overshoot that later settles back is
    // caught too.
    ASSERT_LE(cam->transform().localPosition.x, 30.0f) << i;
  }
  // With the ball far out at x = 200, the camera's target stops at 40 and the camera itself at 30.
  // Height and depth keep their starting values, as this chase moves along x only.
  EXPECT_NEAR(cam->m_trmCamPos->transform().localPosition.x, 40, 1e-4f);
  EXPECT_NEAR(cam->transform().localPosition.x, 30, 0.01f);
  EXPECT_EQ(cam->transform().localPosition.y, start.y);
  EXPECT_EQ(cam->transform().localPosition.z, start.z);
}

TEST_F(LiveCam, DynamicCameraChaseOnTheWorkedExamples) {
  KVTLiveCamera* cam = Use(eLiveCamMode::Dynamic1);
  State(ePlayState::PlayIng);
  // Ball at (0, 0, 100): target (0, 12 - 5, 54 - 15), reached in one 0.02 s step.
  Ball({0, 0, 100});
  cam->UpdateCamera();
  EXPECT_NEAR(cam->transform().localPosition.x, 0, 1e-4f);
  EXPECT_NEAR(cam->transform().localPosition.y, 7, 1e-4f);
  EXPECT_NEAR(cam->transform().localPosition.z, 39, 1e-4f);
  // Ball at (0, 0, -50): target (0, 12 + 2.5, 9 + 7.5) at rate 1 x 0.02 x 3.
  Ball({0, 0, -50});
  // Taken before the step, since the expected place is a fraction of the way from here. From (0,
  // 7, 39), 6% of the way to (0, 14.5, 16.5) is y = 7 + 7.5 x 0.06 = 7.45 and z = 39 - 22.5 x 0.06
  // = 37.65.
  const Vector3 p0 = cam->transform().localPosition;
  cam->UpdateCamera();
  const Vector3 want = p0 + (Vector3{0, 14.5f, 16.5f} - p0) * 0.06f;
  EXPECT_NEAR(cam->transform().localPosition.y, want.y, 1e-4f);
  EXPECT_NEAR(cam->transform().localPosition.z, want.z, 1e-4f);
}

TEST_F(LiveCam, OnlyADevelopmentBuildDrawsTheDynamicChaseLines) {
  State(ePlayState::PlayIng);
  Ball({0, 0, 100});
  // A reference to the world's own list, so the later checks see lines added after this point.
  const auto& lines = tw.world().debugLines().Lines();
  KVTLiveCamera* cam = Use(eLiveCamMode::Dynamic1);
  cam->UpdateCamera();
  EXPECT_TRUE(lines.empty());
  KVTDataManager::inst()->Build_IsDevelopMode = true;
  Use(eLiveCamMode::Static1)->UpdateCamera();
  EXPECT_TRUE(lines.empty());  // the static chase has none
  cam = Use(eLiveCamMode::Dynamic1);
  cam->UpdateCamera();
  // Asserted, not just expected, because the checks below index both lines.
  ASSERT_EQ(lines.size(), 2u);
  auto near = [](Vector3 a, Vector3 b) { return (a - b).Magnitude() < 1e-3f; };
  const Vector3 eye = cam->sceneObject()->Position();
  EXPECT_TRUE(near(lines[0].from, eye));
  EXPECT_TRUE(near(lines[0].to, root->m_Ball->sceneObject()->Position()));  // towards the ball
  EXPECT_TRUE(near(lines[1].from, eye));
  EXPECT_TRUE(near(lines[1].to, cam->m_trmCamPos->Position()));
  const Vector3 place = cam->transform().localPosition;
  EXPECT_NEAR(place.y, 7, 1e-4f);  // the chase itself is the same
  EXPECT_NEAR(place.z, 39, 1e-4f);
}

TEST(LiveCamAngles, YawAndPitchStayWithinTheirLimits) {
  struct Yaw {
    Vector3 dir;
    float degrees;
  };
  // The angle to straight ahead is held between 50 and 130 degrees: 0 and 45 are raised to 50, 90
  // stays, and 135 and 180 come down to 130.
  const Yaw yaws[] = {{{0, 0, 1}, 50}, {{1, 0, 0}, 90}, {{0, 0, -1}, 130}, {{1, 0, 1}, 50}, {{-1, 0, -1}, 130}};
  for (const Yaw& y : yaws) EXPECT_NEAR(KVTLiveCamera::ContAngle({0, 0, 1}, y.dir, 0), y.degrees, 1e-3f);
  struct Pitch {
    Vector3 ball;
    float degrees;
  };
  // The view is flattest, at 10 degrees, with the ball far up the pitch at z = 100; the other
  // three rows, at z = 20 and below, lie between 29 and 32.
  const Pitch pitches[] = {{{0, 0, 100}, 10}, {{0, 2, -50}, 31}, {{0, 0, 20}, 29}, {{0, 1, 0}, 32}};
  for (const Pitch& p : pitches) EXPECT_NEAR(KVTLiveCamera::DynamicPitch(p.ball), p.degrees, 1e-4f);
}

TEST_F(LiveCam, KickOffFliesIntroOnceOnTheDynamicCameraOnly) {
  KVTLiveCamera* cam = Use(eLiveCamMode::Dynamic1);
  State(ePlayState::BeforeKickOff);
  cam->ProcessMountingCams(eLiveCamMode::Dynamic1);
  EXPECT_EQ(cam->m_tweenCam->m_prePathIndex, 1);
  EXPECT_EQ(cam->m_tweenCam->actorTween->path, "Intro");
  EXPECT_TRUE(cam->m_tweenCam->actorTween->isPlaying());
  EXPECT_EQ(cam->m_curCamera.Get(), Actor(cam));
  // A marker in place of the path name: a restart would write "Intro" over it, so finding it
  // intact shows that the running flight was left alone.
  cam->m_tweenCam->actorTween->path = "marker";
  cam->ProcessMountingCams(eLiveCamMode::Dynamic1);  // asked again: not restarted
  EXPECT_EQ(cam->m_tweenCam->actorTween->path, "marker");
  for (eLiveCamMode other : {eLiveCamMode::Static1, eLiveCamMode::Top}) {
    KVTLiveCamera* c = Use(other);
    // A flight is started by hand first, so that the -1 below shows it being ended; without this
    // the index might never have changed.
    c->m_tweenCam->StartSelected(eTweenCameraworks::Around);
    c->ProcessMountingCams(other);
    EXPECT_EQ(c->m_tweenCam->m_prePathIndex, -1);
    EXPECT_EQ(c->m_curCamera.Get(), Own(c));
  }
}

TEST_F(LiveCam, GameOverFliesAroundOnlyAfterMinuteFive) {
  KVTLiveCamera* cam = Use(eLiveCamMode::Static1);
  State(ePlayState::GameOver);
  KVTLiveState::m_State.iMin = 6;
  cam->ProcessMountingCams(eLiveCamMode::Static1);
  EXPECT_EQ(cam->m_tweenCam->m_prePathIndex, 4);
  KVTLiveState::m_State.iMin = 3;
  // Ends the flight from minute 6, so the next call decides afresh and the -1 shows that minute 3
  // starts none.
  cam->StopMountingCams();
  cam->ProcessMountingCams(eLiveCamMode::Static1);
  EXPECT_EQ(cam->m_tweenCam->m_prePathIndex, -1);
  EXPECT_EQ(cam->m_curCamera.Get(), Own(cam));
}

TEST_F(LiveCam, CelebrationCameraHeldByTheDynamicCameraThroughKickOff) {
  struct Case {
    eLiveCamMode mode;
    bool frontOnAtKickOff;
  };
  // The three cases share one scene. Each pass ends in open play with the player's cameras off and
  // the follow camera's own view back, which is where the next pass has to start.
  for (const Case& c : {Case{eLiveCamMode::Dynamic1, true}, Case{eLiveCamMode::Static1, false}, Case{eLiveCamMode::Top, false}}) {
    KVTLiveCamera* cam = Use(c.mode);
    KVTLivePlayer* scorer = Model(9);
    // Both cameras are turned off first, so that finding the front one enabled later means the
    // celebration turned it on.
    scorer->m_camFornt->SetEnabled(false);  // as dressed
    scorer->m_camBack->SetEnabled(false);
    KVTLiveState::m_State.mainPlayerIndex = 9;
    KVTLiveState::m_State.iCelemonyType = 1;
    State(ePlayState::Celemony);
    cam->ProcessMountingCams(c.mode);
    EXPECT_EQ(cam->lastPlayer, -1);  // kind 1 keeps the view
    KVTLiveState::m_State.iCelemonyType = 0;
    cam->ProcessMountingCams(c.mode);
    EXPECT_EQ(cam->m_curCamera.Get(), scorer->m_camFornt.Get());
    EXPECT_TRUE(scorer->m_camFornt->enabled());
    EXPECT_TRUE(scorer->animCtrl->IsTriggerSet("Trigger_Celemony"));
    // From here the camera must rely on the scorer it remembered in lastPlayer. If it looked the
    // player up again, it would act on number 20 and leave the cameras of number 9 on.
    KVTLiveState::m_State.mainPlayerIndex = 20;  // the state names someone else by now
    State(ePlayState::BeforeKickOff);
    cam->ProcessMountingCams(c.mode);
    // At kick-off only the dynamic mode still has the front camera on; the static and top modes
    // have already let go. Open play then ends it for all three.
    EXPECT_EQ(scorer->m_camFornt->enabled(), c.frontOnAtKickOff) << static_cast<int>(c.mode);
    State(ePlayState::PlayIng);
    cam->ProcessMountingCams(c.mode);
    EXPECT_FALSE(scorer->m_camFornt->enabled());
    EXPECT_FALSE(scorer->m_camBack->enabled());
    EXPECT_EQ(cam->m_curCamera.Get(), Own(cam));
    EXPECT_EQ(cam->lastPlayer, -1);
  }
}

}  // namespace
}  // namespace kvt::test
