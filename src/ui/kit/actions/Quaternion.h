// A rotation as a unit quaternion, for tweening rotations given as Euler angles. The engine's transforms
// turn about z only, so a rotation is applied through its angle about z.
#pragma once
#include <cmath>

#include "platform/engine/Math.h"

namespace tilvane::ui::GameActions {

struct Quaternion {
  float x = 0.0f, y = 0.0f, z = 0.0f, w = 1.0f;

  // Angles in radians, applied z, then x, then y.
  static Quaternion FromEulerRadians(engine::Vector3 e) {
    const float cx = std::cos(e.x / 2), sx = std::sin(e.x / 2);
    const float cy = std::cos(e.y / 2), sy = std::sin(e.y / 2);
    const float cz = std::cos(e.z / 2), sz = std::sin(e.z / 2);
    return {sx * cy * cz + cx * sy * sz, cx * sy * cz - sx * cy * sz, cx * cy * sz - sx * sy * cz,
            cx * cy * cz + sx * sy * sz};
  }
  static Quaternion AboutZDegrees(float degrees) {
    const float half = degrees * 0.017453292f / 2;
    return {0.0f, 0.0f, std::sin(half), std::cos(half)};
  }
  // The turn about z, in degrees in (-180, 180].
  float ZDegrees() const {
    return std::atan2(2.0f * (w * z + x * y), 1.0f - 2.0f * (y * y + z * z)) / 0.017453292f;
  }
  static float Dot(const Quaternion& a, const Quaternion& b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
  Quaternion Normalized() const {
    const float m = std::sqrt(Dot(*this, *this));
    return m > 1e-6f ? Quaternion{x / m, y / m, z / m, w / m} : Quaternion{};
  }
  // Both take the short way round; t is clamped to [0, 1].
  static Quaternion Lerp(Quaternion a, Quaternion b, float t);
  static Quaternion Slerp(Quaternion a, Quaternion b, float t);
};

inline Quaternion Quaternion::Lerp(Quaternion a, Quaternion b, float t) {
  t = t < 0 ? 0 : (t > 1 ? 1 : t);
  if (Dot(a, b) < 0) b = {-b.x, -b.y, -b.z, -b.w};
  return Quaternion{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t}
      .Normalized();
}

inline Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) {
  t = t < 0 ? 0 : (t > 1 ? 1 : t);
  float cosTheta = Dot(a, b);
  if (cosTheta < 0) {
    b = {-b.x, -b.y, -b.z, -b.w};
    cosTheta = -cosTheta;
  }
  // Nearly the same rotation: the arc is a straight line at float precision.
  if (cosTheta > 0.9995f) return Lerp(a, b, t);
  const float theta = std::acos(cosTheta);
  const float sa = std::sin((1 - t) * theta) / std::sin(theta), sb = std::sin(t * theta) / std::sin(theta);
  return Quaternion{a.x * sa + b.x * sb, a.y * sa + b.y * sb, a.z * sa + b.z * sb, a.w * sa + b.w * sb}.Normalized();
}

}  // namespace tilvane::ui::GameActions
