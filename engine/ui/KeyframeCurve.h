#pragma once
// KeyframeCurve: a curve through keyframes, cubic Hermite between neighbouring keys (each
// key's out-tangent and the next key's in-tangent give the slopes). Before the first key the
// curve holds the first value, after the last key the last value. No keys: Evaluate(t) = t.
#include <vector>

namespace engine::ui {

struct Keyframe {
  float time = 0;
  float value = 0;
  float inTangent = 0;
  float outTangent = 0;
};

class KeyframeCurve {
 public:
  KeyframeCurve() = default;
  explicit KeyframeCurve(std::vector<Keyframe> keys) : keys_(std::move(keys)) {}

  float Evaluate(float t) const;
  const std::vector<Keyframe>& keys() const { return keys_; }
  void AddKey(Keyframe k);  // kept sorted by time

  static KeyframeCurve Linear(float t0 = 0, float v0 = 0, float t1 = 1, float v1 = 1);   // straight line
  static KeyframeCurve EaseInOut(float t0 = 0, float v0 = 0, float t1 = 1, float v1 = 1);   // flat ends
  // 0 -> 1 overshooting to `peak` at `peakTime` (e.g. 1.2 at 0.7), settling at 1.
  static KeyframeCurve Overshoot(float peakTime = 0.7f, float peak = 1.2f);

 private:
  std::vector<Keyframe> keys_;
};

}  // namespace engine::ui
