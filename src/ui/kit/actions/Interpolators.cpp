/*
 * Evaluates piecewise curves made of parabolas and a straight line. The constants for an
 * acceleration share L are worked out once by For and chosen so that the pieces meet and the curve
 * ends at 1.
 */
#include "ui/kit/actions/Interpolators.h"

#include <map>

namespace tilvane::ui::GameActions {

const Interpolators::ConstantAccelerationLength& Interpolators::ConstantAccelerationLength::For(float length) {
  static std::map<float, ConstantAccelerationLength> cache;
  auto found = cache.find(length);
  // References into a std::map survive later insertions, so callers may keep the result.
  if (found != cache.end()) return found->second;
  ConstantAccelerationLength info;
  info.AccelerationLength = length;
  info.HalfAccelerationLength = length / 2.0f;
  // The top speed that makes the distance covered equal 1: for L = 0.5 it is 1 / 0.75, about
  // 1.333.
  info.SpeedLimit = 1.0f / (1.0f - length / 2.0f);
  // L = 0 has no accelerating part, so the placeholder 1 only avoids dividing by zero.
  info.Acceleration = length == 0.0f ? 1.0f : info.SpeedLimit / length;
  info.HalfAcceleration = info.Acceleration / 2.0f;
  info.LinearPartOffset = -info.SpeedLimit * length / 2.0f;
  info.HalfLinearPartOffset = info.LinearPartOffset / 2.0f;
  return cache.emplace(length, info).first->second;
}

float Interpolators::Interpolate(InterpolationType type, float t) {
  switch (type) {
    // With L = 1 the straight part vanishes: at t = 0.5 Stop gives 0.75 and Start gives 0.25.
    case InterpolationType::ConstantAccelerationStop:
      return ConstantAccelerationStop(t, 1.0f);
    case InterpolationType::ConstantAccelerationStart:
      return ConstantAccelerationStart(t, 1.0f);
    case InterpolationType::ConstantAcceleration:
      return ConstantAcceleration(t);
    case InterpolationType::Linear:
    default:
      return t;
  }
}

float Interpolators::ConstantAcceleration(float t) {
  if (t <= 0.0f) return 0.0f;
  if (t <= 0.5f) return 2.0f * t * t;
  if (t < 1.0f) return 1.0f - 2.0f * (1.0f - t) * (1.0f - t);
  return 1.0f;
}

float Interpolators::ConstantAcceleration(float t, const ConstantAccelerationLength& info) {
  if (t <= 0.0f) return 0.0f;
  if (t < info.HalfAccelerationLength) return t * t * info.Acceleration;
  // The ramps at each end last L / 2, hence the halved offset.
  if (t < 1.0f - info.HalfAccelerationLength) return info.SpeedLimit * t + info.HalfLinearPartOffset;
  if (t < 1.0f) return 1.0f - (1.0f - t) * (1.0f - t) * info.Acceleration;
  return 1.0f;
}

float Interpolators::ConstantAccelerationStart(float t, const ConstantAccelerationLength& info) {
  if (t <= 0.0f) return 0.0f;
  if (t < info.AccelerationLength) return t * t * info.HalfAcceleration;
  // With L = 0.5 both pieces give about 0.333 at t = 0.5, so there is no jump.
  if (t < 1.0f) return info.SpeedLimit * t + info.LinearPartOffset;
  return 1.0f;
}

float Interpolators::ConstantAccelerationStop(float t, const ConstantAccelerationLength& info) {
  if (t <= 0.0f) return 0.0f;
  if (t < 1.0f - info.AccelerationLength) return info.SpeedLimit * t;
  if (t < 1.0f) return 1.0f - (1.0f - t) * (1.0f - t) * info.HalfAcceleration;
  return 1.0f;
}

}  // namespace tilvane::ui::GameActions
