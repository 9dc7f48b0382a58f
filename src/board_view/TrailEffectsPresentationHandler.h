// Launches trail effects: a small effect that travels from a start to a target position and calls back once when
// it arrives, after `duration` seconds of game time. Every trail is independent of the others.
#pragma once
#include <functional>

#include "platform/di/Injector.h"
#include "platform/engine/Math.h"

namespace tilvane::app {
class CoroutineHandler;
}

namespace tilvane::board_view {

class TrailEffectsPresentationHandler {
 public:
  static constexpr float DefaultDuration = 0.5f;

  void Inject(di::Injector& in);

  // A piece made at a distance (bonus time, surprise box); `animationNumber` picks nothing yet.
  void ShowItemGenerationTrailEffect(engine::Vector3 startPosition, engine::Vector3 targetPosition,
                                     std::function<void()> callback, float duration = DefaultDuration,
                                     int animationNumber = 1);
  // Something pulled or sent along a point trail.
  void ShowSparkleTrailEffect(engine::Vector3 startPosition, engine::Vector3 targetPosition,
                              std::function<void()> callback, float duration = DefaultDuration,
                              int animationNumber = 1);
  void ShowMagicHatTrailEffect(engine::Vector3 startPosition, engine::Vector3 targetPosition,
                               std::function<void()> callback, float duration = DefaultDuration,
                               int animationNumber = 1);

 private:
  void Launch(std::function<void()> callback, float duration);

  app::CoroutineHandler* _coroutineHandler = nullptr;
};

}  // namespace tilvane::board_view
