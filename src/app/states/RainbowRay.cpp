#include "app/states/RainbowRay.h"

#include "platform/async/Waits.h"
#include "platform/core/Time.h"
#include "platform/engine/Transform.h"

namespace tilvane::app {

void RainbowRay::goToTarget() {
  distance = engine::Vector2::Distance(startPosition, targetPosition);
  lerpTime = 0.0f;
  _wait = WaitAndGo(delay);
}

async::Task<> RainbowRay::WaitAndGo(float seconds) {
  co_await async::Delay(seconds);
  goNow = true;
}

void RainbowRay::Update() {
  if (!goNow) return;
  // A ray whose target is its start is there at once (and never divides by a zero distance).
  if (distance > 0.0f)
    lerpTime += core::Time::DeltaTime() * speed / distance;
  else
    lerpTime = 1.0f;
  const engine::Vector2 at = engine::Vector2::Lerp(startPosition, targetPosition, engine::Mathf::Clamp01(lerpTime));
  transform().SetPosition({at.x, at.y, 0.0f});
}

}  // namespace tilvane::app
