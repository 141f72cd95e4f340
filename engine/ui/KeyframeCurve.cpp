/*
 * Builds and samples a cubic Hermite curve over a list of keys. Evaluate relies on the keys being
 * in time order: AddKey keeps that order, while the constructor takes its list as given.
 */
#include "engine/ui/KeyframeCurve.h"

#include <algorithm>

namespace engine::ui {

void KeyframeCurve::AddKey(Keyframe k) {
  // A key goes after those with an equal time, so keys sharing one time keep the order they were
  // added in.
  auto at = std::upper_bound(keys_.begin(), keys_.end(), k.time, [](float t, const Keyframe& x) { return t < x.time; });
  keys_.insert(at, k);
}

float KeyframeCurve::Evaluate(float t) const {
  if (keys_.empty()) return t;
  if (t <= keys_.front().time) return keys_.front().value;
  if (t >= keys_.back().time) return keys_.back().value;
  size_t i = 1;
  while (keys_[i].time < t) ++i;
  const Keyframe& a = keys_[i - 1];
  const Keyframe& b = keys_[i];
  float span = b.time - a.time;
  if (span <= 0) return b.value;
  float s = (t - a.time) / span;
  float s2 = s * s, s3 = s2 * s;
  float h00 = 2 * s3 - 3 * s2 + 1;
  float h10 = s3 - 2 * s2 + s;
  float h01 = -2 * s3 + 3 * s2;
  float h11 = s3 - s2;
  // Tangents are slopes per unit of time, so span scales them to s. At s = 0.5 the four weights
  // are 0.5, 0.125, 0.5 and -0.125.
  return h00 * a.value + h10 * span * a.outTangent + h01 * b.value + h11 * span * b.inTangent;
}

KeyframeCurve KeyframeCurve::Linear(float t0, float v0, float t1, float v1) {
  float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0;
  return KeyframeCurve({{t0, v0, slope, slope}, {t1, v1, slope, slope}});
}

KeyframeCurve KeyframeCurve::EaseInOut(float t0, float v0, float t1, float v1) {
  return KeyframeCurve({{t0, v0, 0, 0}, {t1, v1, 0, 0}});
}

KeyframeCurve KeyframeCurve::Overshoot(float peakTime, float peak) {
  return KeyframeCurve({{0, 0, 0, 1}, {peakTime, peak, 1, 1}, {1, 1, 1, 0}});
}

}  // namespace engine::ui
