// The steps of a punch or a shake: a row of offsets from the start value, each reached at a fraction of
// the tween's time, the last one back at the start.
#pragma once
#include <vector>

namespace tilvane::core {
class RandomGenerator;
}

namespace tilvane::tween {

struct VibrationPlan {
  std::vector<float> ends;        // normalised time at which each step's offset is reached; the last is 1
  std::vector<float> amplitudes;  // scale of the strength at each step (signed for a punch); the last is 0
  std::vector<float> angles;      // shakes: direction of each step in the x-y plane, in degrees
  std::vector<float> depthAngles; // shakes: phase of the z component of each step, in degrees
};

// About `vibrato` swings a second, swinging back by `elasticity` (0 to 1) of the forward swing and
// dying out over the duration; later swings last longer.
VibrationPlan PlanPunch(float duration, int vibrato, float elasticity);

// About `vibrato` moves a second in directions roughly opposite to the previous one, off by up to
// `randomness` degrees (0 to 180); with `fadeOut` the moves shrink and slow towards the end.
VibrationPlan PlanShake(float duration, int vibrato, float randomness, bool fadeOut, core::RandomGenerator& random);

}  // namespace tilvane::tween
