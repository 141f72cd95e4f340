// The player models and the ball over a scripted engine: parking, smoothing, dressing, name
// cards, role markers, ball placement and spin.
#include <gtest/gtest.h>

#include "LiveSceneFixture.h"

#include <cmath>

#include "club/KVTClubManager.h"
#include "engine/ui/TextMesh.h"

namespace kvt::test {
namespace {

// Drives the player models and the ball by hand-written engine records: a test writes
// FakeEngine::record or FakeEngine::ball, calls Play, lets the world run for a while and then
// reads the transforms. Tests that need no engine data, such as the dressing and name card ones,
// call the model's methods directly. SetUp has to finish first, because Model and root rely on the
// built scene and the started match.
class LiveModel : public LiveSceneFixture {
 protected:
  void SetUp() override {
    // A fatal assertion inside BuildScene only leaves BuildScene itself, so the wrapper is needed
    // to stop SetUp before it uses a scene that was not completed.
    ASSERT_NO_FATAL_FAILURE(BuildScene());
    live->MatchStart();
    // Model indexes this list without a range check. The 36 entries are two sides of 18, so 0 to
    // 17 is the first side, 18 to 35 the second, and within a side 0 to 10 start.
    ASSERT_EQ(live->m_cLiveInfo.allPlayerModel.size(), 36u);
    // The position decides how fast a model is smoothed, so all begin as outfield players and a
    // test that needs a goalkeeper sets one itself.
    for (auto& m : live->m_cLiveInfo.allPlayerModel) m->m_ePosition = eKVTPosition::MF;  // undressed
  }
  KVTLivePlayer* Model(int i) { return live->m_cLiveInfo.allPlayerModel[static_cast<size_t>(i)].Get(); }
  // The script is a single entry at time 0, so the state holds from the start. It is written
  // before the match is enabled, so the first step already finds it.
  void Play(ePlayState s = ePlayState::PlayIng) {
    FakeEngine::script = {{0, s}};
    live->SetEnableLive(true);
  }
  static std::u16string CardText(KVTLivePlayer* m) { return m->m_kRootNC->GetComponent<engine::ui::TextMesh>()->text; }

};

// Model 29 is entry 29 - 18 = 11 of the second side, its first substitute, and model 28 is entry
// 10, its last starter. The pair pins the border between parked and played models.
TEST_F(LiveModel, SubstituteStandsParkedAndReadsNothing) {
  FakeEngine::record.kPos[0] = 5;
  Play();
  tw.RunSeconds(0.5f);
  KVTLivePlayer* sub = Model(29);
  EXPECT_EQ(sub->m_iIndexInTeam, 11);
  EXPECT_EQ(FakeEngine::readsOf[29], 0);
  EXPECT_GT(FakeEngine::readsOf[28], 0);
  EXPECT_FALSE(sub->m_bIsPlayed);
  EXPECT_TRUE(Model(28)->m_bIsPlayed);
  const engine::Vector3 p = sub->transform().localPosition;
  EXPECT_NEAR(p.x, 17, 1e-3f);
  EXPECT_NEAR(p.y, -100, 1e-3f);
  EXPECT_NEAR(p.z, 40, 1e-3f);
  const engine::Quaternion r = sub->m_kCalcRot;  // from the identity towards the parking turn
  EXPECT_TRUE(std::isfinite(r.x) && std::isfinite(r.y) && std::isfinite(r.w));
  // The norm also covers z, which the finite check leaves out: a z that is not a number would make
  // the norm fail here.
  EXPECT_NEAR(r.Norm(), 1.0f, 1e-4f);
  EXPECT_NEAR(sub->m_kRootNC->transform().localPosition.x, 17, 1e-3f);
}

TEST_F(LiveModel, KeeperSmoothsSlowerOnlyInOpenPlay) {
  KVTLivePlayer* m = Model(0);
  m->m_ePosition = eKVTPosition::GK;
  struct Case {
    ePlayState state;
    float posX;    // from x 10 towards 20 at dt 0.02
    float degrees; // from the identity towards a quarter turn
  };
  // In open play the keeper covers 0.02 x 10 = 0.2 of the way, 10 + 0.2 x 10 = 12, and 0.02 x 2 =
  // 0.04 of the turn, 90 x 0.04 = 3.6 degrees. At a goal kick he arrives at once and turns by 0.2,
  // which is 18 degrees.
  const Case cases[] = {{ePlayState::PlayIng, 12.0f, 3.6f}, {ePlayState::GoalKick, 20.0f, 18.0f}};
  for (const Case& c : cases) {
    KVTLiveState::m_eCurPlayMode = c.state;
    // Both methods start from the model's current values, so each case has to put back the
    // position and the calculated rotation, or the second would go on from the first.
    m->transform().localPosition = {10, 0, 0};
    m->m_kCalcRot = engine::Quaternion::Identity();
    EXPECT_NEAR(m->GetPosition({20, 0, 0}).x, c.posX, 1e-3f) << static_cast<int>(c.state);
    // Turning the forward axis and taking the angle of its x and z gives the yaw in degrees
    // without reading quaternion parts.
    const engine::Vector3 f = m->GetRotation(engine::Quaternion::AngleAxis(90, {0, 1, 0})) * engine::Vector3{0, 0, 1};
    EXPECT_NEAR(std::atan2(f.x, f.z) * engine::kRad2Deg, c.degrees, 1e-2f) << static_cast<int>(c.state);
  }
  m->m_ePosition = eKVTPosition::DF;  // an outfield player in open play: dt x 50 and dt x 10
  KVTLiveState::m_eCurPlayMode = ePlayState::PlayIng;
  m->transform().localPosition = {10, 0, 0};
  EXPECT_NEAR(m->GetPosition({20, 0, 0}).x, 20.0f, 1e-3f);
}

// The engine moves on to x 9 while the lock is held. The comparison is exact because a locked
// model must not be touched at all, not even by a small smoothing step; after the release it
// catches up with the engine.
TEST_F(LiveModel, PositionLockHoldsTheModel) {
  Play();
  KVTLivePlayer* m = Model(3);
  FakeEngine::record.kPos[0] = 1;
  tw.RunSeconds(0.1f);
  m->LockPosition();
  const float x = m->transform().localPosition.x;
  FakeEngine::record.kPos[0] = 9;
  tw.RunSeconds(0.2f);
  EXPECT_EQ(m->transform().localPosition.x, x);
  m->ReleasePosition();
  tw.RunSeconds(0.2f);
  EXPECT_NEAR(m->transform().localPosition.x, 9, 1e-3f);
}

TEST_F(LiveModel, DressingCostumeIdAndBuild) {
  KVTLivePlayer* m = Model(2);
  m->SetCustume(u"Name", u"7", eKVTPosition::DF, 123456, 180, 75, 0);
  // Only the last four digits of the id are kept: 123456 becomes 3456, while 4567 further down is
  // short enough to stay whole.
  EXPECT_EQ(m->m_custumeId, 3456);
  const engine::Vector3 s = m->m_kModel->FindChild("Model_3D")->transform().localScale;
  EXPECT_NEAR(s.x, 1.05f, 1e-5f);
  EXPECT_NEAR(s.y, 1.025f, 1e-5f);
  EXPECT_EQ(s.z, 1.0f);
  EXPECT_FALSE(m->m_camFornt->enabled());
  EXPECT_FALSE(m->m_camBack->enabled());
  // A goal count left from earlier play must not survive a new dressing, so it is set by hand
  // before the second call.
  m->m_iGoals = 2;
  m->SetCustume(u"Name", u"7", eKVTPosition::GK, 4567, 180, 75, 0);
  EXPECT_EQ(m->m_custumeId, 4567);
  EXPECT_EQ(m->m_iGoals, 0);
}

// The type selects the text and the visibility separately: type 3 hides the card but still writes
// the full text. Model 15 is a substitute, entry 15 of the first side, and its card stays hidden
// for each type.
TEST_F(LiveModel, NameCardFollowsTheViewType) {
  KVTLivePlayer* starter = Model(4);
  KVTLivePlayer* sub = Model(15);
  starter->SetCustume(u"Kim", u"12", eKVTPosition::MF, 1001, 180, 75, 0);
  sub->SetCustume(u"Lee", u"9", eKVTPosition::MF, 1002, 180, 75, 0);
  struct Case {
    int type;
    std::u16string text;
    bool shown;
  };
  const Case cases[] = {{0, u"12.Kim", true}, {1, u"Kim", true}, {2, u"12", true}, {3, u"12.Kim", false}};
  for (const Case& c : cases) {
    live->ChangeNameType(c.type);
    EXPECT_EQ(CardText(starter), c.text) << c.type;
    EXPECT_EQ(starter->m_kRootNC->IsActive(), c.shown) << c.type;
    EXPECT_FALSE(sub->m_kRootNC->IsActive()) << c.type;
  }
  EXPECT_EQ(starter->sceneObject()->name(), "12.Kim");
}

// Player 77 holds two roles and there is one marker, so the captain's colour has to win over the
// striker's. Player 79 has no role; his marker is hidden and its colour is not compared.
TEST_F(LiveModel, CaptainAndStrikerGetsTheCaptainMarker) {
  auto* club = KVTClubManager::inst();
  club->m_cMyClubInfo.SetInt(eKVTMSGClubInfo::Captain, 77);
  club->m_cMyClubInfo.SetInt(eKVTMSGClubInfo::Striker, 77);
  club->m_cMyClubInfo.SetInt(eKVTMSGClubInfo::PlayMaker, 78);
  struct Case {
    int playerId;
    bool shown;
    engine::Color color;
  };
  const Case cases[] = {{77, true, {1, 0.65f, 0, 1}}, {78, true, {0.6f, 1, 0, 1}}, {79, false, {}}};
  KVTLivePlayer* m = Model(1);
  for (const Case& c : cases) {
    m->m_iPlayerID = c.playerId;
    // The roles are looked up again in this call, so the new player id has no effect on the marker
    // before it.
    m->SetNameCard();
    engine::SceneObject* marker = m->m_kRootNC->Child(0);
    EXPECT_EQ(marker->IsActive(), c.shown) << c.playerId;
    if (c.shown) {
      EXPECT_EQ(marker->GetComponent<engine::Renderer>()->material->color, c.color) << c.playerId;
    }
  }
}

TEST_F(LiveModel, BallLiesAtHalfTimeSpinsAndGrowsInTheTopView) {
  Play(ePlayState::HalfTime);
  FakeEngine::ball.kPos[0] = 4;
  FakeEngine::ball.kPos[1] = 3;
  FakeEngine::ball.kVal[1] = 2;
  tw.RunSeconds(0.1f);
  KVTLiveBall* ball = root->m_Ball.Get();
  // The number of fixed steps in a stretch of time is not assumed; the ball's own read count
  // supplies it for the spin check.
  const int steps = ball->m_reads;
  ASSERT_GT(steps, 0);
  // The engine reports height 3, but at half-time the ball is laid at 0.15 while x still follows
  // the engine.
  EXPECT_NEAR(ball->transform().localPosition.y, 0.15f, 1e-6f);
  EXPECT_EQ(ball->transform().localPosition.x, 4);
  EXPECT_NEAR(ball->m_BallVal.y, 2.0f * static_cast<float>(steps), 1e-4f);  // 2 degrees a step
  EXPECT_EQ(ball->m_kModel->transform().localAngles.y, ball->m_BallVal.y);
  ball->SetView(eLiveCamMode::Top);
  tw.RunSeconds(0.02f);
  // The size follows the engine's height and not the 0.15 the ball is placed at. Height 0 gives
  // 1.25 and height 3 gives 2.0, a quarter more for each unit.
  EXPECT_NEAR(ball->m_kModel->transform().localScale.x, 2.0f, 1e-5f);  // height 3
  FakeEngine::ball.kPos[1] = 0;
  tw.RunSeconds(0.02f);
  EXPECT_NEAR(ball->m_kModel->transform().localScale.x, 1.25f, 1e-5f);
  // Hiding the flat model by hand makes a repeated switch visible: if SetView did its work again
  // for the same view, the model would come back.
  ball->m_kModel->FindChild("Model_2D")->SetActive(false);
  ball->SetView(eLiveCamMode::Top);  // already shown: nothing changes
  EXPECT_FALSE(ball->m_kModel->FindChild("Model_2D")->IsActive());
  ball->SetView(eLiveCamMode::Dynamic1);
  EXPECT_EQ(ball->m_kModel->transform().localScale.x, 1.0f);
  EXPECT_TRUE(ball->m_kModel->FindChild("Model_3D")->IsActive());
}

// The engine puts the ball at x 30, so a match with the hand shows that the forced holder wins.
// Passing null gives the ball back to the engine's position on the next step.
TEST_F(LiveModel, KeeperHoldingTheBallCarriesItInHand) {
  Play();
  KVTLiveBall* ball = root->m_Ball.Get();
  KVTLivePlayer* keeper = Model(0);
  ball->SetForcePosition(keeper);
  FakeEngine::ball.kPos[0] = 30;
  tw.RunSeconds(0.02f);
  const engine::Vector3 hand = keeper->m_kHandDummy->Position();
  EXPECT_NEAR(ball->transform().localPosition.x, hand.x, 1e-4f);
  ball->SetForcePosition(nullptr);
  tw.RunSeconds(0.02f);
  EXPECT_EQ(ball->transform().localPosition.x, 30);
}

// The lines of the last frame that ran a fixed step, towards `to`.
std::vector<engine::DebugLine> LinesTo(TestWorld& tw, engine::Vector3 to) {
  // A frame can pass without a fixed step and then holds no lines, so up to three frames are
  // tried. An empty result therefore means that three frames in a row drew nothing towards the
  // target.
  for (int f = 0; f < 3; ++f) {
    tw.RunFrame();
    std::vector<engine::DebugLine> out;
    for (const engine::DebugLine& l : tw.world().debugLines().Lines())
      if (l.to == to) out.push_back(l);
    if (!out.empty() || f == 2) return out;
  }
  return {};
}

TEST_F(LiveModel, ADevelopmentBuildDrawsEachStartersTargetLineAndMarksTheRawBall) {
  // The flag is set before play begins. The release test below leaves it alone and relies on it
  // being off at the start.
  KVTDataManager::inst()->Build_IsDevelopMode = true;
  const engine::Vector3 target{7, 0, -3};
  FakeEngine::record.kTargetPos[0] = target.x;
  FakeEngine::record.kTargetPos[2] = target.z;
  FakeEngine::ball.kPos[0] = 4;
  FakeEngine::ball.kPos[1] = 0.5f;
  Play();
  tw.RunSeconds(0.3f);
  const auto lines = LinesTo(tw, target);
  ASSERT_EQ(lines.size(), 22u);  // the starters; parked substitutes draw none
  const engine::Color yellow{1, 1, 0, 1}, cyan{0, 1, 1, 1};
  int onBall = 0;
  for (const auto& l : lines) {
    EXPECT_TRUE(l.color == yellow || l.color == cyan);
    if (l.color == yellow) {
      ++onBall;
      EXPECT_EQ(l.from, Model(0)->sceneObject()->Position());  // the engine's player on the ball
    }
  }
  EXPECT_EQ(onBall, 1);
  KVTLiveBall* ball = root->m_Ball.Get();
  EXPECT_TRUE(ball->m_kModel_Debug->IsActive());
  // The marker shows the engine's values unchanged, so the comparison is exact.
  EXPECT_EQ(ball->m_kModel_Debug->transform().localPosition, (engine::Vector3{4, 0.5f, 0}));
}

TEST_F(LiveModel, AReleaseBuildDrawsNoLinesAndHidesTheBallMarker) {
  const engine::Vector3 target{7, 0, -3};
  FakeEngine::record.kTargetPos[0] = target.x;
  FakeEngine::record.kTargetPos[2] = target.z;
  Play();
  tw.RunSeconds(0.3f);
  EXPECT_TRUE(LinesTo(tw, target).empty());
  EXPECT_FALSE(root->m_Ball->m_kModel_Debug->IsActive());
}

}  // namespace
}  // namespace kvt::test
