/*
 * Advances a factor between 0 and 1 by frame time and hands the eased, curved result to the
 * subclass through OnUpdate. Play, Rewind and Restart set direction and start frame; Tick then
 * uses up the delay, moves the factor and applies the repeat style. Once ends in Finish, which
 * runs the callbacks.
 */
#include "engine/ui/Tween.h"

#include <cmath>
#include <numbers>

#include "engine/World.h"

namespace engine::ui {

namespace {
constexpr double kEpsilon = 1e-6;  // absorbs float dt sums (12 x 1/60 s against 0.2 s)
}

float ApplyTweenEase(TweenEase method, float f) {
  constexpr float pi = std::numbers::pi_v<float>;
  switch (method) {
    case TweenEase::Linear: return f;
    case TweenEase::EaseIn: return 1.0f - std::cos(f * pi * 0.5f);
    case TweenEase::EaseOut: return std::sin(f * pi * 0.5f);
    case TweenEase::EaseInOut: return (1.0f - std::cos(f * pi)) * 0.5f;
  }
  return f;
}

void Tween::OnShow() { startFrame_ = world().time().frameCount; }

void Tween::Play(bool forward) {
  forward_ = forward;
  if (!enabled()) {
    SetEnabled(true);  // OnShow marks the start frame when the object is shown
  }
  // While a delay is still to come, nothing is applied, so the object keeps its present value
  // until the tween moves.
  if (started_ || delay <= 0) Sample(static_cast<float>(factor_), false);
}

void Tween::Rewind() {
  started_ = false;
  factor_ = forward_ ? 0.0 : 1.0;
  if (sceneObject()) startFrame_ = world().time().frameCount;
  Sample(static_cast<float>(factor_), false);
}

// Applies no value, since the subclass sets from and to only after this returns. The ease method,
// delay and onFinished are kept.
void Tween::Restart(float newDuration) {
  duration = newDuration;
  style = TweenRepeat::Once;
  animationCurve = KeyframeCurve::Linear();
  eventReceiver.Reset();
  finishedCall.clear();
  forward_ = true;
  started_ = false;
  factor_ = 0;
  startFrame_ = world().time().frameCount;
  SetEnabled(true);
}

void Tween::Sample(float f, bool isFinished) {
  OnUpdate(animationCurve.Evaluate(ApplyTweenEase(method, Clamp01(f))), isFinished);
}

void Tween::Tick() {
  const Time& t = world().time();
  if (t.frameCount == startFrame_) return;  // the frame of the start is not counted
  double dt = useUnscaledTime ? t.unscaledDeltaTime : t.deltaTime;
  if (!started_) {
    started_ = true;
    delayLeft_ = delay;
  }
  if (delayLeft_ > 0) {
    // With 0.05 s of delay left and dt 0.15, delayLeft_ becomes -0.10 and the tween receives 0.10
    // s.
    delayLeft_ -= dt;
    if (delayLeft_ > kEpsilon) return;
    dt = delayLeft_ < 0 ? -delayLeft_ : 0.0;  // what is left of this frame goes to the tween
    delayLeft_ = 0;
  }
  if (duration <= 0) {
    Finish();
    return;
  }
  factor_ += dt / duration * (forward_ ? 1.0 : -1.0);
  switch (style) {
    case TweenRepeat::Once:
      if ((forward_ && factor_ >= 1.0 - kEpsilon) || (!forward_ && factor_ <= kEpsilon)) {
        Finish();
        return;
      }
      break;
    case TweenRepeat::Loop:
      // Floor wraps both directions: 1.1 becomes 0.1, and -0.1 becomes 0.9 in reverse.
      factor_ -= std::floor(factor_);
      break;
    case TweenRepeat::PingPong:
      // Repeats because a long frame can cross several turns: 2.5 reflects to -0.5, then to 0.5
      // going forward.
      while (factor_ > 1.0 || factor_ < 0.0) {
        if (factor_ > 1.0) {
          factor_ = 2.0 - factor_;
          forward_ = false;
        } else {
          factor_ = -factor_;
          forward_ = true;
        }
      }
      break;
  }
  Sample(static_cast<float>(factor_), false);
}

void Tween::Finish() {
  // Set to the exact end, as the factor may stand slightly short of it or past it.
  factor_ = forward_ ? 1.0 : 0.0;
  Sample(static_cast<float>(factor_), true);
  SetEnabled(false);  // before the callbacks, which may play it again
  Ref<Tween> self(this);
  Ref<Tween> previous = current;
  current = this;
  onFinished.Execute();
  current = previous;
  // onFinished may have destroyed this tween, so self is tested before finishedCall is read.
  if (!self || finishedCall.empty()) return;
  SceneObject* receiver = eventReceiver ? eventReceiver.Get() : sceneObject();
  receiver->Send(finishedCall, {}, false);
}

}  // namespace engine::ui
