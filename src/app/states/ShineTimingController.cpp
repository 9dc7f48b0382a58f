/*
 * Turns groups of effects into a list of countdowns, which Update lowers by the frame time; an
 * effect is played and dropped once its countdown reaches zero.
 */
#include "app/states/ShineTimingController.h"

#include <algorithm>

#include "app/states/IShineEffect.h"
#include "platform/core/Time.h"

namespace tilvane::app {

void ShineTimingController::SetupShineTimings(const std::vector<std::vector<IShineEffect*>>& groups) {
  _pending.clear();
  // Old starts are already dropped here; with no groups, size() - 1 below would wrap to a huge
  // number.
  if (groups.empty()) return;
  const float step = shineDuration - overlapDuration;
  // With duration 1, overlap 0.25 and three groups, step is 0.75: the starts are 0.75, 1.5 and
  // 2.25 and the loop delay is 1.5 plus the extra.
  const float loop = extraLoopDelay + step * static_cast<float>(groups.size() - 1);
  for (std::size_t i = groups.size(); i-- > 0;) {
    for (IShineEffect* effect : groups[i]) {
      effect->SetDuration(shineDuration);
      effect->SetLoopDelay(loop);
      effect->SetLoop(true);
      _pending.push_back({effect, step * static_cast<float>(i + 1)});
    }
  }
}

void ShineTimingController::Update() {
  if (_pending.empty()) return;
  const float dt = core::Time::DeltaTime();
  // Played in the order they were set up; an effect's Play may not touch this controller.
  for (PendingPlay& pending : _pending) {
    pending.remaining -= dt;
    if (pending.remaining <= 0.0f) pending.effect->Play();
  }
  std::erase_if(_pending, [](const PendingPlay& p) { return p.remaining <= 0.0f; });
}

}  // namespace tilvane::app
