/*
 * Plays named move, scale and fade effects on the object that carries them. Play resets the clock
 * and calls Begin at once, or leaves that to Tick when there is a delay. Begin captures the start
 * values and works out the length; Tick turns elapsed time into a fraction, which Apply eases and
 * writes to the object. Complete stops the play and sends the onComplete message.
 */
#include "engine/ui/TweenEvent.h"

#include <cmath>
#include <numbers>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "engine/ui/TweenPath.h"
#include "engine/ui/UIGeometry.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIWidget.h"

namespace engine::ui {

namespace {

// Tolerance in seconds, so that rounding in summed frame times does not cost an extra frame.
constexpr double kEpsilon = 1e-6;

float CurrentAlpha(const GameObject* obj) {
  if (auto* p = obj->GetComponent<UIPanel>()) return p->alpha;
  if (auto* w = obj->GetComponent<UIWidget>()) return w->alpha();
  return 1;
}

void SetAlpha(GameObject* obj, float a) {
  if (auto* p = obj->GetComponent<UIPanel>()) {
    p->alpha = Clamp01(a);
  } else if (auto* w = obj->GetComponent<UIWidget>()) {
    w->SetAlpha(a);
  }
}

// Euler angles (degrees) that make an object look along dir, with y up.
Vector3 LookAlong(Vector3 dir) {
  float len = dir.Magnitude();
  if (len <= 0) return {};
  constexpr float toDeg = 180.0f / std::numbers::pi_v<float>;
  // Pitch is negated because looking up is a negative x angle: (0, 1, 0) gives x = -90, while (1,
  // 0, 0) gives y = 90.
  return {-std::asin(dir.y / len) * toDeg, std::atan2(dir.x, dir.z) * toDeg, 0};
}

}  // namespace

// When several events share a name, the first in component order is taken.
TweenEvent* TweenEvent::GetEvent(const GameObject* obj, std::string_view name) {
  if (!obj) return nullptr;
  for (TweenEvent* e : obj->GetComponents<TweenEvent>())
    if (e->tweenName == name) return e;
  return nullptr;
}

// The result tells whether the event exists, not whether it could play: a missing path still
// returns true.
bool TweenEvent::PlayEvent(GameObject* obj, std::string_view name) {
  TweenEvent* e = GetEvent(obj, name);
  if (e) e->Play();
  return e != nullptr;
}

bool TweenEvent::StopEvent(GameObject* obj, std::string_view name) {
  TweenEvent* e = GetEvent(obj, name);
  if (e) e->Stop();
  return e != nullptr;
}

void TweenEvent::Start() {
  if (playAutomatically && !playing_) Play();
}

// Hiding drops the play without onComplete; the object keeps the values last applied.
void TweenEvent::OnHide() { playing_ = false; }

void TweenEvent::Play() {
  playing_ = true;
  begun_ = false;
  forward_ = true;
  elapsed_ = 0;
  delayLeft_ = delay;
  startFrame_ = gameObject() ? world().time().frameCount : -1;
  if (delayLeft_ <= 0) Begin();
}

void TweenEvent::Stop() { playing_ = false; }

// Start values are read here rather than in Play, so changes made to the object during the delay
// are respected.
void TweenEvent::Begin() {
  begun_ = true;
  GameObject* obj = gameObject();
  // Apply takes a non-empty points_ to mean that a path is followed, so points of an earlier play
  // must not remain.
  points_.clear();
  cumulative_.clear();
  double distance = 0;
  switch (type) {
    case Type::MoveTo:
      if (!path.empty()) {
        TweenPath* p = TweenPath::Find(path);
        if (!p || p->nodes.empty()) {
          Log::Warning("TweenEvent " + tweenName + " (" + obj->Path() + "): no path named " + path);
          playing_ = false;
          return;
        }
        // Starting from the present position makes the object travel to the first node; otherwise
        // Apply(0) places it there at once. Path points are world positions whatever isLocal says.
        if (moveToPath) points_.push_back(obj->Position());
        points_.insert(points_.end(), p->nodes.begin(), p->nodes.end());
        // cumulative_[i] is the distance from the first point to point i. Points (0,0,0), (3,4,0)
        // and (3,14,0) give 0, 5 and 15.
        cumulative_.push_back(0);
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
  // A positive speed overrides time for moves: 500 units at speed 200 last 2.5 s. Scales and fades
  // use time.
  length_ = isMove && speed > 0 ? distance / speed : time;
  Apply(0);
  // A zero length completes here for looping types too, which keeps the divisions by length_ in
  // Tick away from zero.
  if (length_ <= 0) {
    Apply(1);
    Complete();
  }
}

void TweenEvent::Apply(float f) {
  GameObject* obj = gameObject();
  float e = ApplyTweenMethod(easeType, f);
  switch (type) {
    case Type::MoveTo:
    case Type::MoveBy: {
      if (!points_.empty()) {
        float total = cumulative_.back();
        // Clamped, so a path is not overrun; the straight move further down uses e as it comes.
        float d = Clamp01(e) * total;
        size_t i = 1;
        while (i + 1 < points_.size() && cumulative_[i] < d) ++i;
        Vector3 pos = points_.back();
        Vector3 dir{};
        if (points_.size() > 1) {
          float seg = cumulative_[i] - cumulative_[i - 1];
          // With distances 0, 5, 15 and e 0.5, d is 7.5, i is 2 and t is 0.25. Coinciding points
          // have seg 0, where t is 1 to avoid dividing by zero.
          float t = seg > 0 ? (d - cumulative_[i - 1]) / seg : 1.0f;
          dir = points_[i] - points_[i - 1];
          pos = points_[i - 1] + dir * t;
        }
        SetWorldPosition(obj, pos);
        if (orientToPath && dir.Magnitude() > 0) transform().localEulerAngles = LookAlong(dir);
        break;
      }
      Vector3 pos = fromV_ + (toV_ - fromV_) * e;
      if (isLocal) {
        transform().localPosition = pos;
      } else {
        SetWorldPosition(obj, pos);
      }
      if (orientToPath && (toV_ - fromV_).Magnitude() > 0) transform().localEulerAngles = LookAlong(toV_ - fromV_);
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

void TweenEvent::Tick() {
  if (!playing_) return;
  const Time& t = world().time();
  if (t.frameCount == startFrame_) return;  // the frame of Play is not counted
  double dt = ignoreTimeScale ? t.unscaledDeltaTime : t.deltaTime;
  if (!begun_) {
    delayLeft_ -= dt;
    if (delayLeft_ > kEpsilon) return;
    dt = delayLeft_ < 0 ? -delayLeft_ : 0.0;
    Begin();
    // begun_ is tested too, because the receiver of onComplete may have called Play with a new
    // delay.
    if (!playing_ || !begun_) return;  // no path, or completed at once
  }
  elapsed_ += dt;
  float f = 0;
  switch (loopType) {
    case TweenStyle::Once:
      if (elapsed_ >= length_ - kEpsilon) {
        Apply(1);
        Complete();
        return;
      }
      f = static_cast<float>(elapsed_ / length_);
      break;
    case TweenStyle::Loop:
      f = static_cast<float>(std::fmod(elapsed_, length_) / length_);
      break;
    case TweenStyle::PingPong: {
      // One cycle is there and back: with length 2 s and 3 s elapsed, phase is 1.5 and f is 0.5.
      double phase = std::fmod(elapsed_, 2 * length_) / length_;
      f = static_cast<float>(phase <= 1 ? phase : 2 - phase);
      break;
    }
  }
  Apply(f);
}

void TweenEvent::Complete() {
  // Cleared before the message, so the receiver can call Play and have it last.
  playing_ = false;
  if (onComplete.empty()) return;
  GameObject* target = onCompleteTarget ? onCompleteTarget.Get() : gameObject();
  target->SendMessage(onComplete, onCompleteParams, false);
}

}  // namespace engine::ui
