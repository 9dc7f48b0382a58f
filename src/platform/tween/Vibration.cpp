/*
 * Turns a duration and a swing rate into the tables from which a punch or a shake is played. Both
 * planners take their step count from StepCount, have Ends turn step weights into rising end
 * times, then give each step an amplitude, with zero for the last so that the value lands on its
 * start. A punch follows from its arguments alone, while a shake also draws from the caller's
 * generator.
 */
#include "platform/tween/Vibration.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Random.h"

namespace tilvane::tween {
namespace {

int StepCount(float duration, int vibrato) {
  // Half a second at vibrato 10 gives 5 steps. A negative or non-finite duration counts as 0 and
  // ends up at the minimum of 2.
  const float steps = std::isfinite(duration) ? std::max(0.0f, duration) * static_cast<float>(std::max(0, vibrato)) : 0.0f;
  // At least a move and the way back; a cap keeps absurd settings from building huge tables.
  return std::clamp(static_cast<int>(steps), 2, 10000);
}

// Step i lasts in proportion to `weight(i)`; the ends are the running sums scaled to 1.
template <class Weight>
std::vector<float> Ends(int steps, Weight weight) {
  std::vector<float> ends(static_cast<std::size_t>(steps));
  // Weights 1, 2, 3, 4 sum to 10 and give the ends 0.1, 0.3, 0.6 and 1.
  double sum = 0.0;
  for (int i = 0; i < steps; ++i) sum += weight(i);
  double running = 0.0;
  for (int i = 0; i < steps; ++i) {
    running += weight(i);
    ends[static_cast<std::size_t>(i)] = static_cast<float>(running / sum);
  }
  ends.back() = 1.0f;
  return ends;
}

}  // namespace

VibrationPlan PlanPunch(float duration, int vibrato, float elasticity) {
  const int steps = StepCount(duration, vibrato);
  elasticity = std::isfinite(elasticity) ? std::clamp(elasticity, 0.0f, 1.0f) : 1.0f;
  VibrationPlan plan;
  plan.ends = Ends(steps, [](int i) { return static_cast<double>(i + 1); });
  plan.amplitudes.resize(static_cast<std::size_t>(steps));
  for (int i = 0; i < steps; ++i) {
    const float decay = 1.0f - static_cast<float>(i) / static_cast<float>(steps);
    float amplitude = 0.0f;
    if (i == 0) {
      amplitude = 1.0f;
    } else if (i < steps - 1) {
      // Odd steps swing back, even ones forward: 5 steps at elasticity 0.5 give 1, -0.4, 0.6,
      // -0.2, 0.
      amplitude = i % 2 != 0 ? -decay * elasticity : decay;
    }
    plan.amplitudes[static_cast<std::size_t>(i)] = amplitude;
  }
  return plan;
}

VibrationPlan PlanShake(float duration, int vibrato, float randomness, bool fadeOut, core::RandomGenerator& random) {
  const int steps = StepCount(duration, vibrato);
  randomness = std::isfinite(randomness) ? std::clamp(randomness, 0.0f, 180.0f) : 90.0f;
  VibrationPlan plan;
  plan.ends = Ends(steps, [fadeOut](int i) { return fadeOut ? static_cast<double>(i + 1) : 1.0; });
  const auto count = static_cast<std::size_t>(steps);
  plan.amplitudes.resize(count);
  plan.angles.resize(count);
  plan.depthAngles.resize(count);
  float angle = random.Range(0.0f, 360.0f);
  float depth = random.Range(0.0f, 360.0f);
  for (int i = 0; i < steps; ++i) {
    const auto at = static_cast<std::size_t>(i);
    if (i == steps - 1) {
      plan.amplitudes[at] = 0.0f;
    } else {
      plan.amplitudes[at] = fadeOut ? 1.0f - static_cast<float>(i) / static_cast<float>(steps) : 1.0f;
    }
    plan.angles[at] = angle;
    plan.depthAngles[at] = depth;
    // Roughly back the other way each time, so the shake stays around the start value.
    angle = std::fmod(angle + 180.0f + random.Range(-randomness, randomness), 360.0f);
    // Depth takes its own draw, after the angle's; swapping the two changes the shake a seeded
    // generator produces.
    depth = std::fmod(depth + 180.0f + random.Range(-randomness, randomness), 360.0f);
  }
  return plan;
}

}  // namespace tilvane::tween
