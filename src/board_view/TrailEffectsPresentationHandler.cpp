#include "board_view/TrailEffectsPresentationHandler.h"

#include "app/services/CoroutineHandler.h"
#include "board/model/data/CoreGamePrefabs.h"
#include "board/presentation/EffectViews.h"
#include "platform/engine/Resources.h"

namespace tilvane::board_view {

void TrailEffectsPresentationHandler::Inject(di::Injector& in) {
  in(_coroutineHandler);
  in.OptionalWithId(PointTrail, _pointTrailEffectController);
  in.OptionalWithId(ItemTrail, _itemTrailEffectController);
  in.Optional(_prefabs);
}

void TrailEffectsPresentationHandler::ShowItemGenerationTrailEffect(engine::Vector3 startPosition,
                                                                     engine::Vector3 targetPosition,
                                                                     std::function<void()> callback, float duration,
                                                                     int) {
  Launch(_itemTrailEffectController, _prefabs ? &_prefabs->itemTrailEffect : nullptr, startPosition, targetPosition,
         std::move(callback), duration);
}

void TrailEffectsPresentationHandler::ShowSparkleTrailEffect(engine::Vector3 startPosition,
                                                              engine::Vector3 targetPosition,
                                                              std::function<void()> callback, float duration, int) {
  Launch(_pointTrailEffectController, _prefabs ? &_prefabs->pointTrailEffect : nullptr, startPosition, targetPosition,
         std::move(callback), duration);
}

void TrailEffectsPresentationHandler::ShowMagicHatTrailEffect(engine::Vector3 startPosition,
                                                               engine::Vector3 targetPosition,
                                                               std::function<void()> callback, float duration, int) {
  Launch(_pointTrailEffectController, _prefabs ? &_prefabs->pointTrailEffect : nullptr, startPosition, targetPosition,
         std::move(callback), duration);
}

void TrailEffectsPresentationHandler::Launch(EffectMovementController::Factory* factory,
                                             const std::string* templatePath, engine::Vector3 startPosition,
                                             engine::Vector3 targetPosition, std::function<void()> callback,
                                             float duration) {
  // The arrival must run whether or not a view can show the flight: a trail whose template is missing from
  // the scene (headless play) is skipped like any other effect view, and the arrival is timed on game time
  // instead. The template is asked for first, so that such a board does not pay for a failed view per trail.
  const bool hasView = factory && (!templatePath || engine::Resources::HasTemplate(*templatePath));
  if (hasView && board::TryCreateEffect(factory, EffectMovementData{startPosition, targetPosition, callback, duration}))
    return;
  _coroutineHandler->ActionAfterDelay(duration, std::move(callback));
}

}  // namespace tilvane::board_view
