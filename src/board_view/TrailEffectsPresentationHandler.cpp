#include "board_view/TrailEffectsPresentationHandler.h"

#include "app/services/CoroutineHandler.h"

namespace tilvane::board_view {

void TrailEffectsPresentationHandler::Inject(di::Injector& in) {
  in(_coroutineHandler);
  in.OptionalWithId(PointTrail, _pointTrailEffectController);
  in.OptionalWithId(ItemTrail, _itemTrailEffectController);
}

void TrailEffectsPresentationHandler::ShowItemGenerationTrailEffect(engine::Vector3 startPosition,
                                                                     engine::Vector3 targetPosition,
                                                                     std::function<void()> callback, float duration,
                                                                     int) {
  Launch(_itemTrailEffectController, startPosition, targetPosition, std::move(callback), duration);
}

void TrailEffectsPresentationHandler::ShowSparkleTrailEffect(engine::Vector3 startPosition,
                                                              engine::Vector3 targetPosition,
                                                              std::function<void()> callback, float duration, int) {
  Launch(_pointTrailEffectController, startPosition, targetPosition, std::move(callback), duration);
}

void TrailEffectsPresentationHandler::ShowMagicHatTrailEffect(engine::Vector3 startPosition,
                                                               engine::Vector3 targetPosition,
                                                               std::function<void()> callback, float duration, int) {
  Launch(_pointTrailEffectController, startPosition, targetPosition, std::move(callback), duration);
}

void TrailEffectsPresentationHandler::Launch(EffectMovementController::Factory* factory,
                                             engine::Vector3 startPosition, engine::Vector3 targetPosition,
                                             std::function<void()> callback, float duration) {
  if (factory) {
    factory->Create(EffectMovementData{startPosition, targetPosition, std::move(callback), duration});
    return;
  }
  // No trail view on this board: the arrival is still timed on game time.
  _coroutineHandler->ActionAfterDelay(duration, std::move(callback));
}

}  // namespace tilvane::board_view
