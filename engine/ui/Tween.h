#pragma once
// Tween: base of the toolkit's tweens (FadeTween, ScaleTween, MoveTween,
// ColorTween). A tween plays while its component is enabled and shown, advancing with game
// time (unscaled with useUnscaledTime) in Tick.
//
// Timing (exact, no frame is lost or counted twice):
// - Time counts from the frame after the tween was started (Play, Begin, Rewind
//   while playing, or being enabled); each Tick adds that frame's dt.
// - The delay is used up first, and what is left of the frame goes on to the tween: with
//   delay 0.2 s and duration 0.2 s at dt 0.1 s the tween is half way at frame 3 and finishes
//   at frame 4 after the start.
// - The delay applies on the first play and after Rewind, not when a playing tween
//   changes direction.
// - factor 0..1 runs through the method (ease), then the curve; the value is the unclamped
//   blend from + (to - from) x curve, so curves may overshoot.
// Finishing (style Once): the end value is applied, the component disables itself, then
// onFinished runs (with Tween::current set; one-shot delegates removed), then
// finishedCall is sent to eventReceiver (no receiver required). Callbacks may play it again.
// Loop and PingPong never finish; leftover time carries over the turn.
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/ui/Callback.h"
#include "engine/ui/KeyframeCurve.h"

namespace engine::ui {

enum class TweenEase { Linear, EaseIn, EaseOut, EaseInOut };
enum class TweenRepeat { Once, Loop, PingPong };

// The eased factor: EaseIn 1 - cos(f x pi/2), EaseOut sin(f x pi/2),
// EaseInOut (1 - cos(f x pi)) / 2.
float ApplyTweenEase(TweenEase method, float f);

class Tween : public Component {
 public:
  TweenEase method = TweenEase::Linear;
  TweenRepeat style = TweenRepeat::Once;
  KeyframeCurve animationCurve = KeyframeCurve::Linear();
  bool useUnscaledTime = false;
  float delay = 0;                 // seconds before the first play
  float duration = 1;              // seconds; 0 jumps to the end
  int tweenGroup = 0;
  CallbackList onFinished;
  Ref<SceneObject> eventReceiver;  // receiver of finishedCall; none: the own object
  std::string finishedCall;

  float playFactor() const { return static_cast<float>(factor_); }
  bool isForward() const { return forward_; }
  bool isPlaying() const { return IsShown(); }

  void Play(bool forward = true);  // from where it is now, in that direction; enables it
  void PlayForward() { Play(true); }
  void PlayReverse() { Play(false); }
  void Toggle() { Play(!forward_); }
  // Back to the start of the current direction (factor 0 forward, 1 reverse), applied now;
  // the delay applies again. Does not enable it.
  void Rewind();
  // Applies the value at factor f (0..1) now.
  void Sample(float f, bool isFinished);

  static inline Ref<Tween> current;      // set during onFinished

  void OnShow() override;
  void Tick() override;

 protected:
  // Takes or adds a T on obj and starts it: forward, style Once, factor 0, the delay applies
  // again (its value is kept: 0 for a new tween). The curve goes back to linear and
  // eventReceiver/finishedCall are cleared: set them after Begin. The subclass Begin then
  // sets from/to; with duration 0 it applies the end value at once and disables the tween
  // (no callbacks).
  template <class T>
  static T* BeginTween(SceneObject* obj, float duration) {
    if (!obj) return nullptr;
    T* t = obj->GetComponent<T>();
    if (!t) t = obj->AddComponent<T>();
    t->Restart(duration);
    return t;
  }
  void Restart(float duration);
  virtual void OnUpdate(float value, bool isFinished) = 0;  // value: the curve's output

 private:
  void Finish();
  double factor_ = 0;
  double delayLeft_ = 0;
  bool forward_ = true;
  bool started_ = false;     // the delay has been taken for this play
  int64_t startFrame_ = -1;  // frame in which the play started (not counted)
};

}  // namespace engine::ui
