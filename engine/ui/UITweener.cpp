/*
 * Moves a factor between 0 and 1 over time and passes the eased, curve-mapped result to OnUpdate.
 * Play, ResetToBeginning and Restart set the direction and the starting point; Tick then uses up
 * the delay, advances the factor and applies the style. A Once tween, or one without a duration,
 * ends in Finish, which shows the end value, disables the component and notifies.
 */
#include "engine/ui/UITweener.h"

#include <cmath>
#include <numbers>

#include "engine/World.h"

namespace engine::ui {

namespace {
constexpr double kEpsilon = 1e-6;  // absorbs float dt sums (12 x 1/60 s against 0.2 s)
}

float ApplyTweenMethod(TweenMethod method, float f) {
  constexpr float pi = std::numbers::pi_v<float>;
  switch (method) {
    case TweenMethod::Linear: return f;
    case TweenMethod::EaseIn: return 1.0f - std::cos(f * pi * 0.5f);
    case TweenMethod::EaseOut: return std::sin(f * pi * 0.5f);
    case TweenMethod::EaseInOut: return (1.0f - std::cos(f * pi)) * 0.5f;
  }
  return f;
}

void UITweener::OnShow() { startFrame_ = world().time().frameCount; }

void UITweener::Play(bool forward) {
  forward_ = forward;
  if (!enabled()) {
    SetEnabled(true);  // OnShow marks the start frame when the object is shown
  }
  // While a delay has yet to begin, the target keeps its present look; otherwise the current
  // factor shows at once.
  if (started_ || delay <= 0) Sample(static_cast<float>(factor_), false);
}

void UITweener::ResetToBeginning() {
  started_ = false;
  factor_ = forward_ ? 0.0 : 1.0;
  if (gameObject()) startFrame_ = world().time().frameCount;
  Sample(static_cast<float>(factor_), false);
}

void UITweener::Restart(float newDuration) {
  duration = newDuration;
  style = TweenStyle::Once;
  // The curve, receiver and message are reset, but onFinished, delay and method keep their values.
  animationCurve = AnimationCurve::Linear();
  eventReceiver.Reset();
  callWhenFinished.clear();
  forward_ = true;
  started_ = false;
  factor_ = 0;
  startFrame_ = world().time().frameCount;
  SetEnabled(true);
}

void UITweener::Sample(float f, bool isFinished) {
  OnUpdate(animationCurve.Evaluate(ApplyTweenMethod(method, Clamp01(f))), isFinished);
}

void UITweener::Tick() {
  const Time& t = world().time();
  if (t.frameCount == startFrame_) return;  // the frame of the start is not counted
  double dt = ignoreTimeScale ? t.unscaledDeltaTime : t.deltaTime;
  if (!started_) {
    started_ = true;
    delayLeft_ = delay;
  }
  if (delayLeft_ > 0) {
    delayLeft_ -= dt;
    if (delayLeft_ > kEpsilon) return;
    // With 0.010 s of delay left and a frame of 0.016 s, delayLeft_ becomes -0.006 and the tween
    // gets 0.006 s.
    dt = delayLeft_ < 0 ? -delayLeft_ : 0.0;  // what is left of this frame goes to the tween
    delayLeft_ = 0;
  }
  if (duration <= 0) {
    Finish();
    return;
  }
  factor_ += dt / duration * (forward_ ? 1.0 : -1.0);
  switch (style) {
    case TweenStyle::Once:
      if ((forward_ && factor_ >= 1.0 - kEpsilon) || (!forward_ && factor_ <= kEpsilon)) {
        Finish();
        return;
      }
      break;
    case TweenStyle::Loop:
      // floor wraps both directions: 1.25 becomes 0.25, and -0.25 when playing backward becomes
      // 0.75.
      factor_ -= std::floor(factor_);
      break;
    case TweenStyle::PingPong:
      // A long frame can cross several ends: 2.3 reflects to -0.3, then to 0.3, and plays forward
      // again.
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

void UITweener::Finish() {
  factor_ = forward_ ? 1.0 : 0.0;
  Sample(static_cast<float>(factor_), true);
  SetEnabled(false);  // before the callbacks, which may play it again
  // A callback may destroy this tweener, so self is tested before members are read again.
  Ref<UITweener> self(this);
  Ref<UITweener> previous = current;
  current = this;
  onFinished.Execute();
  current = previous;
  if (!self || callWhenFinished.empty()) return;
  GameObject* receiver = eventReceiver ? eventReceiver.Get() : gameObject();
  receiver->SendMessage(callWhenFinished, {}, false);
}

}  // namespace engine::ui
