/*
 * Pins down the timing of tweens by running the world in frames of known length and comparing
 * transform or alpha values after them. The expected numbers come from one rule: frame time first
 * pays off the delay, and what is left moves the tween on in the same frame. Completion is
 * observed through FrameNote, which is called by name and stores the frame number, so a call that
 * comes a frame early or late fails the test.
 */
#include <gtest/gtest.h>

#include "engine/ui/FadeTween.h"
#include "engine/ui/MotionPath.h"
#include "engine/ui/MoveTween.h"
#include "engine/ui/NamedTween.h"
#include "engine/ui/ScaleTween.h"
#include "engine/ui/Widget.h"
#include "support/TestWorld.h"

using namespace engine;
using namespace engine::ui;

namespace kvt::test {
namespace {

// Receives a finished call by name and notes the frame it came in.
class FrameNote : public Component {
 public:
  // Registers the handler under the name that the tests put in finishedCall or completeCall.
  FrameNote() { Handle("OnDone", &FrameNote::OnDone); }
  std::vector<int64_t> frames;

 private:
  void OnDone() { frames.push_back(world().time().frameCount); }
};

class TweenTiming : public ::testing::Test {
 protected:
  TestWorld tw{""};
  SceneObject* obj = tw->CreateObject("Popup");
  // Sits on the animated object itself, which is where a finished call arrives when no other
  // target is set.
  FrameNote* note = obj->AddComponent<FrameNote>();
};

TEST_F(TweenTiming, DelayLeftoverGoesToTheTweenAndItFinishesInTheRightFrame) {
  obj->transform().localScale = {0, 0, 0};
  // Begin takes the present scale as the start value, so the zero scale has to be set before it.
  ScaleTween* t = ScaleTween::Begin(obj, 0.2f, Vector3::One());
  t->delay = 0.2f;
  std::vector<int64_t> finished;
  t->onFinished.Add([&] { finished.push_back(tw->time().frameCount); });
  t->finishedCall = "OnDone";

  std::vector<float> x;
  for (int i = 0; i < 5; ++i) {
    // With 0.1 s frames, frames 1 and 2 use up the delay, frame 3 reaches 0.1 / 0.2 = 0.5 and
    // frame 4 reaches 1, hence the finish in frame 4. Frame 5 shows that the value holds and that
    // no second call comes.
    tw.RunFrame(0.1f);
    x.push_back(obj->transform().localScale.x);
  }
  EXPECT_FLOAT_EQ(x[0], 0);  // delay
  EXPECT_FLOAT_EQ(x[1], 0);  // delay used up exactly, nothing left over
  EXPECT_FLOAT_EQ(x[2], 0.5f);
  EXPECT_FLOAT_EQ(x[3], 1);
  EXPECT_FLOAT_EQ(x[4], 1);
  EXPECT_EQ(finished, (std::vector<int64_t>{4}));
  EXPECT_EQ(note->frames, (std::vector<int64_t>{4}));
  EXPECT_FALSE(t->isPlaying());
}

TEST_F(TweenTiming, LeftoverOfAnUnevenFrameCarriesIntoTheTween) {
  MoveTween* t = MoveTween::Begin(obj, 1.0f, {100, 0, 0});
  t->delay = 0.25f;
  tw.RunFrame(0.5f);  // 0.25 s of delay, 0.25 s of tween
  // The 0.25 s left over is a quarter of the 1 s duration, so x is a quarter of 100.
  EXPECT_FLOAT_EQ(obj->transform().localPosition.x, 25);
}

TEST_F(TweenTiming, OvershootCurveReachesItsPeakAt70PercentAndSettles) {
  obj->transform().localScale = {0, 0, 0};
  ScaleTween* t = ScaleTween::Begin(obj, 0.2f, Vector3::One());
  t->animationCurve = KeyframeCurve::Overshoot(0.7f, 1.2f);
  t->delay = 0.2f;
  tw.RunFrames(10, 0.02f);  // the delay
  EXPECT_FLOAT_EQ(obj->transform().localScale.x, 0);
  float peak = 0;
  for (int i = 0; i < 10; ++i) {
    tw.RunFrame(0.02f);
    peak = std::max(peak, obj->transform().localScale.x);
    // i == 6 is the seventh frame after the delay: 7 * 0.02 = 0.14 s, which is 0.7 of the
    // duration.
    if (i == 6) {
      EXPECT_NEAR(obj->transform().localScale.x, 1.2f, 1e-4f);  // 70 % of 0.2 s
    }
  }
  EXPECT_NEAR(peak, 1.2f, 1e-4f);
  EXPECT_FLOAT_EQ(obj->transform().localScale.x, 1);
  EXPECT_FALSE(t->isPlaying());
}

TEST_F(TweenTiming, AtSixtyFramesASecondTwelveFramesMakeADelayOf200Ms) {
  auto* w = obj->AddComponent<Widget>();
  w->SetAlpha(0);
  FadeTween* t = FadeTween::Begin(obj, 0.2f, 1);
  t->delay = 0.2f;
  t->finishedCall = "OnDone";
  // Twelve default frames of 1/60 s add up to the 0.2 s delay; the small tolerance below absorbs
  // the rounding of that sum.
  tw.RunFrames(12);
  EXPECT_NEAR(w->alpha(), 0, 1e-6f);
  tw.RunFrames(1);
  EXPECT_NEAR(w->alpha(), 1.0f / 12, 1e-4f);
  tw.RunFrames(11);
  EXPECT_EQ(note->frames, (std::vector<int64_t>{24}));
}

TEST_F(TweenTiming, ReversePlaysBackWithoutTheDelayAndResetStartsOver) {
  MoveTween* t = MoveTween::Begin(obj, 0.2f, {10, 0, 0});
  t->delay = 0.1f;
  tw.RunFrames(3, 0.1f);
  ASSERT_FALSE(t->isPlaying());
  // Had the delay applied here as well, x would still be 10 after the next frame instead of 5.
  t->PlayReverse();
  tw.RunFrame(0.1f);
  EXPECT_FLOAT_EQ(obj->transform().localPosition.x, 5);
  tw.RunFrame(0.1f);
  EXPECT_FLOAT_EQ(obj->transform().localPosition.x, 0);

  t->PlayForward();
  t->Rewind();
  // This frame is spent on the 0.1 s delay; without it x would already be 5.
  tw.RunFrame(0.1f);  // delay again
  EXPECT_FLOAT_EQ(obj->transform().localPosition.x, 0);
}

TEST_F(TweenTiming, NamedEventsStopAndPlayAgainFromTheCurrentState) {
  auto* focus = obj->AddComponent<NamedTween>();
  focus->tweenName = "Focus";
  // Here `scale` is the start and the object's scale at the time of playing is the end, so the
  // tween runs from 2 down to 1.
  focus->type = NamedTween::Type::ScaleFrom;
  focus->scale = {2, 2, 2};
  focus->time = 0.2f;
  focus->completeCall = "OnDone";

  ASSERT_TRUE(NamedTween::PlayEvent(obj, "Focus"));
  EXPECT_FLOAT_EQ(obj->transform().localScale.x, 2);  // starts at the event's scale
  tw.RunFrame(0.1f);
  EXPECT_FLOAT_EQ(obj->transform().localScale.x, 1.5f);
  ASSERT_TRUE(NamedTween::StopEvent(obj, "Focus"));
  tw.RunFrame(0.1f);
  EXPECT_FLOAT_EQ(obj->transform().localScale.x, 1.5f);  // stopped where it was
  EXPECT_TRUE(note->frames.empty());

  // The stop left the scale at 1.5, which would become the end value of the next run if it were
  // not reset.
  obj->transform().localScale = Vector3::One();
  NamedTween::PlayEvent(obj, "Focus");
  tw.RunFrames(2, 0.1f);
  EXPECT_FLOAT_EQ(obj->transform().localScale.x, 1);
  // Two frames ran before the restart and two after it, so completion falls in frame 4, and the
  // stopped run added no call.
  EXPECT_EQ(note->frames, (std::vector<int64_t>{4}));
  EXPECT_FALSE(NamedTween::PlayEvent(obj, "Move"));
}

TEST_F(TweenTiming, PathMoveRunsAtItsSpeedFacesAlongThePathAndCompletesByName) {
  MotionPath::Create(nullptr, "Path0", {{0, 0, 0}, {100, 0, 0}, {100, 100, 0}});
  SceneObject* mover = tw->CreateObject("Mover");
  auto* done = mover->AddComponent<FrameNote>();
  auto* move = obj->AddComponent<NamedTween>();
  move->tweenName = "Path";
  move->path = "Path0";
  move->travelToPathStart = false;
  move->faceAlongPath = true;
  move->speed = 1000;  // 200 units: 0.2 s
  move->completeCall = "OnDone";
  move->completeTarget = mover;

  move->Play();
  // At 1000 units a second this frame covers 50 units. The next one brings the total to 150, which
  // is the 100 unit leg along x plus 50 up the second leg.
  tw.RunFrame(0.05f);
  EXPECT_FLOAT_EQ(obj->Position().x, 50);
  EXPECT_FLOAT_EQ(obj->transform().localAngles.y, 90);       // looking along +x
  tw.RunFrame(0.1f);
  EXPECT_FLOAT_EQ(obj->Position().x, 100);
  EXPECT_FLOAT_EQ(obj->Position().y, 50);
  EXPECT_FLOAT_EQ(obj->transform().localAngles.x, -90);       // looking up +y
  tw.RunFrame(0.05f);
  EXPECT_FLOAT_EQ(obj->Position().y, 100);
  EXPECT_EQ(done->frames, (std::vector<int64_t>{3}));
  // The completion went to completeTarget instead of the object that moves.
  EXPECT_TRUE(note->frames.empty());
}

}  // namespace
}  // namespace kvt::test
