/*
 * Repeats spawn, wait and clear in one coroutine that Start stores in a member. The object
 * references kept by Spawn are what Clear later destroys, so the two must alternate.
 */
#include "app/states/RainbowRayManager.h"

#include "app/states/RainbowRay.h"
#include "platform/async/Waits.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"

namespace tilvane::app {

void RainbowRayManager::Start() { _loop = Loop(); }

async::Task<> RainbowRayManager::Loop() {
  for (;;) {
    Spawn();
    // With 3 targets 0.2 s apart, the last ray sets off at 0.4 s and the sky is cleared at 0.2 * 3
    // + 5 = 5.6 s.
    co_await async::Delay(delayPerRay * static_cast<float>(raysObjectList.size()) + HoldSeconds);
    Clear();
  }
}

void RainbowRayManager::Spawn() {
  raysObjectList.resize(targetsList.size());
  const engine::Vector3 at{rainbowPosition.x, rainbowPosition.y, 0.0f};
  if (engine::GameObject* rainbow = engine::Resources::TryInstantiate(rainbowPref)) {
    rainbow->transform().SetPosition(at);
    rainbow->transform().SetRotation(0.0f);
    _rainbow = rainbow;
  }
  for (std::size_t i = 0; i < targetsList.size(); ++i) {
    engine::GameObject* ray = engine::Resources::TryInstantiate(rainbowRayPref);
    // The entry stays empty, so later rays keep the index and delay of their own targets.
    if (ray == nullptr) continue;
    ray->transform().SetPosition(at);
    raysObjectList[i] = ray;
    if (auto* flight = ray->GetComponent<RainbowRay>()) {
      flight->startPosition = rainbowPosition;
      flight->targetPosition = targetsList[i];
      flight->delay = delayPerRay * static_cast<float>(i);
      // Called last, since it measures the distance and starts the wait from the fields set above.
      flight->goToTarget();
    }
  }
}

void RainbowRayManager::Clear() {
  if (engine::GameObject* rainbow = _rainbow.Get()) engine::Destroy(*rainbow);
  _rainbow.Reset();
  for (engine::Ref<engine::GameObject>& ray : raysObjectList) {
    if (engine::GameObject* object = ray.Get()) engine::Destroy(*object);
    ray.Reset();
  }
}

}  // namespace tilvane::app
