/*
 * Runs one tween as a small state machine driven by Tick. Play resets the clock and either leaves
 * the delay to Tick or calls Begin at once; Begin captures the start values and works out the
 * length. Tick then turns elapsed time into a fraction, and Apply eases it and writes the result
 * to the object. Complete clears the playing flag before it sends its call, so the receiver can
 * play the same tween again.
 */
#include "engine/ui/NamedTween.h"

#include <cmath>
#include <numbers>

#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/ui/MotionPath.h"
#include "engine/ui/Widget.h"
#include "engine/ui/WidgetGeometry.h"
#include "engine/ui/WidgetLayer.h"

namespace engine::ui {

namespace {

// Tolerance in seconds for rounding in summed frame times, so a delay or tween does not run one
// frame too long.
constexpr double kEpsilon = 1e-6;

float CurrentAlpha(const SceneObject* obj) {
  // The panel comes before the widget, as in SetAlpha, so a fade starts from the same value it
  // will write.
  if (auto* p = obj->GetComponent<WidgetLayer>()) return p->alpha;
  if (auto* w = obj->GetComponent<Widget>()) return w->alpha();
  return 1;
}

void SetAlpha(SceneObject* obj, float a) {
  if (auto* p = obj->GetComponent<WidgetLayer>()) {
    p->alpha = Clamp01(a);
  } else if (auto* w = obj->GetComponent<Widget>()) {
    w->SetAlpha(a);
  }
}

// Euler angles (degrees) that make an object look along dir, with y up.
Vector3 LookAlong(Vector3 dir) {
  float len = dir.Magnitude();
  // A zero direction has no angle and would divide by zero below.
  if (len <= 0) return {};
  constexpr float toDeg = 180.0f / std::numbers::pi_v<float>;
  // Direction (1, 0, 0) gives yaw 90; (0, 1, 0) gives pitch -90.
  return {-std::asin(dir.y / len) * toDeg, std::atan2(dir.x, dir.z) * toDeg, 0};
}

}  // namespace

NamedTween* NamedTween::GetEvent(const SceneObject* obj, std::string_view name) {
  if (!obj) return nullptr;
  for (NamedTween* e : obj->GetComponents<NamedTween>())
    if (e->tweenName == name) return e;
  return nullptr;
}

bool NamedTween::PlayEvent(SceneObject* obj, std::string_view name) {
  NamedTween* e = GetEvent(obj, name);
  if (e) e->Play();
  return e != nullptr;
}

bool NamedTween::StopEvent(SceneObject* obj, std::string_view name) {
  NamedTween* e = GetEvent(obj, name);
  if (e) e->Stop();
  return e != nullptr;
}

void NamedTween::Start() {
  if (playAtStart && !playing_) Play();
}

void NamedTween::OnHide() { playing_ = false; }

void NamedTween::Play() {
  playing_ = true;
  begun_ = false;
  forward_ = true;
  elapsed_ = 0;
  delayLeft_ = delay;
  startFrame_ = sceneObject() ? world().time().frameCount : -1;
  // Without a delay the start pose is applied inside Play itself: a ScaleFrom jumps to its start
  // scale before Play returns.
  if (delayLeft_ <= 0) Begin();
}

void NamedTween::Stop() { playing_ = false; }

void NamedTween::Begin() {
  begun_ = true;
  SceneObject* obj = sceneObject();
  // Apply takes a non-empty points_ as the sign of a path move, so points from an earlier play
  // must go.
  points_.clear();
  cumulative_.clear();
  double distance = 0;
  switch (type) {
    case Type::MoveTo:
      if (!path.empty()) {
        MotionPath* p = MotionPath::Find(path);
        if (!p || p->nodes.empty()) {
          Log::Warning("NamedTween " + tweenName + " (" + obj->Path() + "): no path named " + path);
          // A missing or empty path ends the tween without the completion call.
          playing_ = false;
          return;
        }
        if (travelToPathStart) points_.push_back(obj->Position());
        points_.insert(points_.end(), p->nodes.begin(), p->nodes.end());
        cumulative_.push_back(0);
        // Segments of length 3 and 4 give the running distances 0, 3, 7.
        for (size_t i = 1; i < points_.size(); ++i)
          cumulative_.push_back(cumulative_.back() + (points_[i] - points_[i - 1]).Magnitude());
        distance = cumulative_.back();
        break;
      }
      fromV_ = isLocal ? transform().localPosition : obj->Position();
      toV_ = position;
      distance = (toV_ - fromV_).Magnitude();
      break;
    case Type::MoveBy:
      fromV_ = isLocal ? transform().localPosition : obj->Position();
      toV_ = fromV_ + position;
      distance = position.Magnitude();
      break;
    case Type::ScaleTo:
      fromV_ = transform().localScale;
      toV_ = scale;
      break;
    case Type::ScaleFrom:
      fromV_ = scale;
      toV_ = transform().localScale;
      break;
    case Type::FadeTo:
      fromA_ = CurrentAlpha(obj);
      break;
  }
  bool isMove = type == Type::MoveTo || type == Type::MoveBy;
  // Speed counts for moves only: 10 units at speed 5 last 2 seconds, whatever time says.
  length_ = isMove && speed > 0 ? distance / speed : time;
  Apply(0);
  // A zero length has to end here, in the looping modes too, because Tick divides by length_.
  if (length_ <= 0) {
    Apply(1);
    Complete();
  }
}

void NamedTween::Apply(float f) {
  SceneObject* obj = sceneObject();
  float e = ApplyTweenEase(ease, f);
  switch (type) {
    case Type::MoveTo:
    case Type::MoveBy: {
      if (!points_.empty()) {
        float total = cumulative_.back();
        // The eased value is clamped to stay on the path; the straight moves below use it
        // unclamped.
        float d = Clamp01(e) * total;
        // With distances 0, 3, 7 and e = 0.5, d is 3.5: the search stops at i = 2 and t is 0.5 / 4
        // = 0.125 of that segment.
        size_t i = 1;
        while (i + 1 < points_.size() && cumulative_[i] < d) ++i;
        Vector3 pos = points_.back();
        Vector3 dir{};
        if (points_.size() > 1) {
          float seg = cumulative_[i] - cumulative_[i - 1];
          // Repeated points make a segment of zero length, which counts as already travelled.
          float t = seg > 0 ? (d - cumulative_[i - 1]) / seg : 1.0f;
          dir = points_[i] - points_[i - 1];
          pos = points_[i - 1] + dir * t;
        }
        SetWorldPosition(obj, pos);
        if (faceAlongPath && dir.Magnitude() > 0) transform().localAngles = LookAlong(dir);
        break;
      }
      Vector3 pos = fromV_ + (toV_ - fromV_) * e;
      if (isLocal) {
        transform().localPosition = pos;
      } else {
        SetWorldPosition(obj, pos);
      }
      if (faceAlongPath && (toV_ - fromV_).Magnitude() > 0) transform().localAngles = LookAlong(toV_ - fromV_);
      break;
    }
    case Type::ScaleTo:
    case Type::ScaleFrom:
      transform().localScale = fromV_ + (toV_ - fromV_) * e;
      break;
    case Type::FadeTo:
      SetAlpha(obj, fromA_ + (alpha - fromA_) * e);
      break;
  }
}

void NamedTween::Tick() {
  if (!playing_) return;
  const Time& t = world().time();
  if (t.frameCount == startFrame_) return;  // the frame of Play is not counted
  double dt = useUnscaledTime ? t.unscaledDeltaTime : t.deltaTime;
  if (!begun_) {
    delayLeft_ -= dt;
    if (delayLeft_ > kEpsilon) return;
    // With 0.1 s of delay left and a frame of 0.25 s, the tween itself starts with 0.15 s.
    dt = delayLeft_ < 0 ? -delayLeft_ : 0.0;
    Begin();
    // begun_ is also false when the completion call played the tween again with a delay.
    if (!playing_ || !begun_) return;  // no path, or completed at once
  }
  elapsed_ += dt;
  float f = 0;
  switch (repeatMode) {
    case TweenRepeat::Once:
      if (elapsed_ >= length_ - kEpsilon) {
        Apply(1);
        Complete();
        // The receiver may have restarted the tween, so nothing may be applied after Complete.
        return;
      }
      f = static_cast<float>(elapsed_ / length_);
      break;
    case TweenRepeat::Loop:
      f = static_cast<float>(std::fmod(elapsed_, length_) / length_);
      break;
    case TweenRepeat::PingPong: {
      // With length 2 and 3 seconds elapsed the phase is 1.5, so the fraction on the way back is
      // 0.5.
      double phase = std::fmod(elapsed_, 2 * length_) / length_;
      f = static_cast<float>(phase <= 1 ? phase : 2 - phase);
      break;
    }
  }
  Apply(f);
}

void NamedTween::Complete() {
  playing_ = false;
  if (completeCall.empty()) return;
  SceneObject* target = completeTarget ? completeTarget.Get() : sceneObject();
  target->Send(completeCall, completeArg, false);
}

}  // namespace engine::ui
