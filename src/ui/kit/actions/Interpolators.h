// Curves from a time fraction t to a progress fraction, for the animate actions.
//
// The constant-acceleration curves speed up uniformly, run at a constant speed, and slow down uniformly; the
// share of the time spent accelerating is L. All curves give 0 at or below t = 0 and 1 at or above t = 1,
// except Linear, which returns t unchanged (the animate actions clamp when they blend).
#pragma once

namespace tilvane::ui::GameActions {

class Interpolators {
 public:
  enum class InterpolationType { Linear = 0, ConstantAcceleration = 1, ConstantAccelerationStart = 2, ConstantAccelerationStop = 3 };

  // The constants of one acceleration share L, kept once per L for the process.
  struct ConstantAccelerationLength {
    float AccelerationLength = 0.0f;
    float HalfAccelerationLength = 0.0f;
    float SpeedLimit = 1.0f;
    float Acceleration = 1.0f;
    float HalfAcceleration = 0.5f;
    float LinearPartOffset = 0.0f;
    float HalfLinearPartOffset = 0.0f;

    static const ConstantAccelerationLength& For(float accelerationLength);
  };

  static float Interpolate(InterpolationType type, float t);
  static float Linear(float t) { return t; }
  // Accelerates over the first half and slows down over the second.
  static float ConstantAcceleration(float t);
  static float ConstantAcceleration(float t, const ConstantAccelerationLength& info);
  static float ConstantAcceleration(float t, float accelerationLength) {
    return ConstantAcceleration(t, ConstantAccelerationLength::For(accelerationLength));
  }
  // Accelerates, then holds its speed to the end.
  static float ConstantAccelerationStart(float t, const ConstantAccelerationLength& info);
  static float ConstantAccelerationStart(float t, float accelerationLength) {
    return ConstantAccelerationStart(t, ConstantAccelerationLength::For(accelerationLength));
  }
  // Holds its speed, then slows down to a stop at the end.
  static float ConstantAccelerationStop(float t, const ConstantAccelerationLength& info);
  static float ConstantAccelerationStop(float t, float accelerationLength) {
    return ConstantAccelerationStop(t, ConstantAccelerationLength::For(accelerationLength));
  }
};

}  // namespace tilvane::ui::GameActions
