// Vector and rotation interpolation: slerp turns the direction and blends the length, and
// unnormalised or zero rotations never produce NaN.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/Quaternion.h"

namespace {

using engine::Quaternion;
using engine::Vector3;

bool Finite(Quaternion q) { return std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w); }

TEST(VectorSlerp, TurnsTheDirectionAndBlendsTheLength) {
  // (10, 0, 0) towards (0, 0, 20) halfway: 45 degrees round, length 15.
  const Vector3 v = engine::Slerp({10, 0, 0}, {0, 0, 20}, 0.5f);
  EXPECT_NEAR(v.Magnitude(), 15.0f, 1e-4f);
  EXPECT_NEAR(v.x, 15.0f * std::sqrt(0.5f), 1e-4f);
  EXPECT_NEAR(v.z, 15.0f * std::sqrt(0.5f), 1e-4f);
  // Same direction: only the length moves; the factor is clamped to 1.
  EXPECT_NEAR(engine::Slerp({10, 0, 0}, {20, 0, 0}, 0.2f).x, 12.0f, 1e-4f);
  EXPECT_EQ(engine::Slerp({10, 0, 0}, {0, 0, 20}, 3.0f).z, engine::Slerp({10, 0, 0}, {0, 0, 20}, 1.0f).z);
  // From the origin: a straight blend.
  const Vector3 w = engine::Slerp({0, 0, 0}, {17, -100, 40}, 1.0f);
  EXPECT_NEAR(w.x, 17, 1e-4f);
  EXPECT_NEAR(w.y, -100, 1e-4f);
  // Opposite directions still give a finite half-turn.
  const Vector3 o = engine::Slerp({1, 0, 0}, {-1, 0, 0}, 0.5f);
  EXPECT_NEAR(o.Magnitude(), 1.0f, 1e-4f);
  EXPECT_NEAR(o.x, 0.0f, 1e-4f);
}

TEST(QuaternionSlerp, ZeroAndUnnormalisedRotationsGiveNoNaN) {
  const Quaternion zero{0, 0, 0, 0};
  const Quaternion parked{0, -9.5f, 0, 0.35f};
  const Quaternion q = Quaternion::Slerp(zero, parked, 0.2f);
  EXPECT_TRUE(Finite(q));
  EXPECT_NEAR(q.Norm(), 1.0f, 1e-5f);
  EXPECT_TRUE(Finite(Quaternion::Slerp(parked, zero, 0.5f)));
  EXPECT_NEAR(Quaternion::Slerp(zero, zero, 0.5f).w, 1.0f, 1e-6f);
}

TEST(QuaternionSlerp, MovesTheGivenShareOfTheAngle) {
  const Quaternion quarter = Quaternion::AngleAxis(90, {0, 1, 0});
  const Quaternion q = Quaternion::Slerp(Quaternion::Identity(), quarter, 0.2f);  // 18 degrees
  const Vector3 f = q * Vector3{0, 0, 1};
  EXPECT_NEAR(std::atan2(f.x, f.z) * engine::kRad2Deg, 18.0f, 1e-3f);
  // The quarter turn about y takes forward (z) to right (x).
  const Vector3 r = quarter * Vector3{0, 0, 1};
  EXPECT_NEAR(r.x, 1.0f, 1e-5f);
  EXPECT_NEAR(r.z, 0.0f, 1e-5f);
}

}  // namespace
