#include "board_view/TrailEffectsPresentationHandler.h"

#include "app/services/CoroutineHandler.h"
#include "board_view/EffectViews.h"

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
  // The arrival must run whether or not a view can show the flight: a trail whose template is missing from
  // the scene is skipped like any other effect view, and the arrival is timed on game time instead.
  if (factory && TryCreateEffect(factory, EffectMovementData{startPosition, targetPosition, callback, duration}))
    return;
  _coroutineHandler->ActionAfterDelay(duration, std::move(callback));
}

}  // namespace tilvane::board_view
