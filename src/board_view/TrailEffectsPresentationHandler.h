// Launches trail effects: a small effect that travels from a start to a target position and calls back once when
// it arrives, after `duration` seconds of game time. Every trail is its own view (an item trail or a point trail);
// a board without trail views still calls back on time.
#pragma once
#include <functional>
#include <string>

#include "board/presentation/BoardPresentation.h"
#include "board_view/EffectMovementController.h"
#include "platform/di/Injector.h"
#include "platform/di/Interfaces.h"
#include "platform/engine/Math.h"

namespace tilvane::app {
class CoroutineHandler;
}
namespace tilvane::board {
struct CoreGamePrefabs;
}

namespace tilvane::board_view {

class TrailEffectsPresentationHandler : public board::ITrailEffectsPresentationHandler {
 public:
  using Interfaces = di::Interfaces<board::ITrailEffectsPresentationHandler>;

  static constexpr float DefaultDuration = 0.5f;
  // The factories' ids.
  static constexpr const char* PointTrail = "pointTrail";
  static constexpr const char* ItemTrail = "itemTrail";

  void Inject(di::Injector& in);

  // A piece made at a distance (bonus time, surprise box); `animationNumber` picks nothing yet.
  void ShowItemGenerationTrailEffect(engine::Vector3 startPosition, engine::Vector3 targetPosition,
                                     std::function<void()> callback, float duration = DefaultDuration,
                                     int animationNumber = 1) override;
  // Something pulled or sent along a point trail.
  void ShowSparkleTrailEffect(engine::Vector3 startPosition, engine::Vector3 targetPosition,
                              std::function<void()> callback, float duration = DefaultDuration,
                              int animationNumber = 1);
  void ShowMagicHatTrailEffect(engine::Vector3 startPosition, engine::Vector3 targetPosition,
                               std::function<void()> callback, float duration = DefaultDuration,
                               int animationNumber = 1);

 private:
  // templatePath: the trail view's template (the prefab name of that kind of trail).
  void Launch(EffectMovementController::Factory* factory, const std::string* templatePath,
              engine::Vector3 startPosition, engine::Vector3 targetPosition, std::function<void()> callback,
              float duration);

  app::CoroutineHandler* _coroutineHandler = nullptr;
  EffectMovementController::Factory* _pointTrailEffectController = nullptr;
  EffectMovementController::Factory* _itemTrailEffectController = nullptr;
  const board::CoreGamePrefabs* _prefabs = nullptr;
};

}  // namespace tilvane::board_view
