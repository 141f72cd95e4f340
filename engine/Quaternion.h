#pragma once
// Vector and rotation maths of the 3D views. Rotations are unit quaternions; every operation that
// takes one normalises it first and reads a zero quaternion as the identity, so a rotation that
// was never set, or one written unnormalised, never turns into NaN. Angles are in degrees.
// Euler angles apply z, then x, then y (a roll, a pitch, a heading).
#include <cmath>

#include "engine/Math.h"

namespace engine {

inline constexpr float kDeg2Rad = 0.017453292519943295f;
inline constexpr float kRad2Deg = 57.29577951308232f;

inline float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
inline Vector3 Cross(Vector3 a, Vector3 b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
inline float Distance(Vector3 a, Vector3 b) { return (a - b).Magnitude(); }
inline float SqrDistance(Vector3 a, Vector3 b) { return Dot(a - b, a - b); }
inline Vector3 Normalized(Vector3 v) {
  const float m = v.Magnitude();
  return m > 1e-6f ? v * (1.0f / m) : Vector3{};
}
inline Vector3 Lerp(Vector3 a, Vector3 b, float t) { return a + (b - a) * Clamp01(t); }
inline float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
// The unsigned angle between two directions, 0 to 180; 0 when either has no length.
inline float Angle(Vector3 a, Vector3 b) {
  const float d = a.Magnitude() * b.Magnitude();
  if (d < 1e-12f) return 0;
  return std::acos(Clamp(Dot(a, b) / d, -1, 1)) * kRad2Deg;
}

struct Quaternion {
  float x = 0, y = 0, z = 0, w = 1;

  static Quaternion Identity() { return {0, 0, 0, 1}; }
  friend bool operator==(Quaternion, Quaternion) = default;

  float Norm() const { return std::sqrt(x * x + y * y + z * z + w * w); }
  // Unit length; the zero (or a non-finite) quaternion reads as the identity.
  Quaternion Normalized() const {
    const float n = Norm();
    if (!(n > 1e-9f) || !std::isfinite(n)) return Identity();
    return {x / n, y / n, z / n, w / n};
  }

  friend Quaternion operator*(Quaternion a, Quaternion b) {
    return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y - a.x * b.z + a.y * b.w + a.z * b.x,
            a.w * b.z + a.x * b.y - a.y * b.x + a.z * b.w, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
  }
  // The vector turned by this rotation.
  friend Vector3 operator*(Quaternion q, Vector3 v) {
    q = q.Normalized();
    const Vector3 u{q.x, q.y, q.z};
    const Vector3 t = Cross(u, v) * 2.0f;
    return v + t * q.w + Cross(u, t);
  }

  static Quaternion AngleAxis(float degrees, Vector3 axis) {
    const Vector3 n = engine::Normalized(axis);
    if (n == Vector3{}) return Identity();
    const float h = degrees * kDeg2Rad * 0.5f;
    const float s = std::sin(h);
    return {n.x * s, n.y * s, n.z * s, std::cos(h)};
  }
  static Quaternion Euler(Vector3 degrees) {
    return AngleAxis(degrees.y, {0, 1, 0}) * AngleAxis(degrees.x, {1, 0, 0}) * AngleAxis(degrees.z, {0, 0, 1});
  }

  Vector3 Forward() const { return *this * Vector3{0, 0, 1}; }
  Vector3 Up() const { return *this * Vector3{0, 1, 0}; }
  Vector3 Right() const { return *this * Vector3{1, 0, 0}; }

  // Spherical interpolation along the shorter arc, t clamped to 0..1; both ends normalised.
  static Quaternion Slerp(Quaternion a, Quaternion b, float t) {
    t = Clamp01(t);
    a = a.Normalized();
    b = b.Normalized();
    float c = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    if (c < 0) {
      b = {-b.x, -b.y, -b.z, -b.w};
      c = -c;
    }
    float ka, kb;
    if (c > 0.9995f) {  // nearly the same: a normalised linear blend
      ka = 1 - t;
      kb = t;
    } else {
      const float th = std::acos(Clamp(c, -1, 1));
      const float s = std::sin(th);
      ka = std::sin((1 - t) * th) / s;
      kb = std::sin(t * th) / s;
    }
    return Quaternion{a.x * ka + b.x * kb, a.y * ka + b.y * kb, a.z * ka + b.z * kb, a.w * ka + b.w * kb}.Normalized();
  }
};

// Spherical interpolation of vectors, t clamped to 0..1: the direction of a is turned towards the
// direction of b by t of the angle between them and the length goes linearly from |a| to |b|.
// When either vector has no length the result is the linear blend.
inline Vector3 Slerp(Vector3 a, Vector3 b, float t) {
  t = Clamp01(t);
  const float la = a.Magnitude(), lb = b.Magnitude();
  if (la < 1e-6f || lb < 1e-6f) return Lerp(a, b, t);
  const Vector3 da = a * (1 / la), db = b * (1 / lb);
  const float angle = Angle(da, db);
  const float len = la + (lb - la) * t;
  if (angle < 1e-4f) return da * len;
  Vector3 axis = Cross(da, db);
  if (axis.Magnitude() < 1e-6f) {  // opposite: turn about any axis square to a
    axis = Cross(da, {1, 0, 0});
    if (axis.Magnitude() < 1e-6f) axis = Cross(da, {0, 1, 0});
  }
  return (Quaternion::AngleAxis(angle * t, axis) * da) * len;
}

}  // namespace engine
