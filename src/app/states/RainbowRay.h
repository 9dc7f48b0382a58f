// One ray of a rainbow: after its delay it flies in a straight line from its start to its target at `speed`
// units per second and stays there.
#pragma once
#include "platform/async/Task.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace tilvane::app {

class RainbowRay final : public engine::Component {
 public:
  engine::Vector2 startPosition;
  engine::Vector2 targetPosition;
  float delay = 0.0f;  // seconds

  float lerpTime = 0.0f;
  float distance = 0.0f;
  float speed = 15.0f;
  bool goNow = false;

  // Measures the flight and sets off after `delay` seconds of game time.
  void goToTarget();

  void Update() override;

 private:
  async::Task<> WaitAndGo(float seconds);

  async::Task<> _wait;  // ends with the ray
};

}  // namespace tilvane::app
