#include "board_view/TrailEffectsPresentationHandler.h"

#include "app/services/CoroutineHandler.h"

namespace tilvane::board_view {

void TrailEffectsPresentationHandler::Inject(di::Injector& in) { in(_coroutineHandler); }

void TrailEffectsPresentationHandler::ShowItemGenerationTrailEffect(engine::Vector3, engine::Vector3,
                                                                     std::function<void()> callback, float duration,
                                                                     int) {
  Launch(std::move(callback), duration);
}

void TrailEffectsPresentationHandler::ShowSparkleTrailEffect(engine::Vector3, engine::Vector3,
                                                              std::function<void()> callback, float duration, int) {
  Launch(std::move(callback), duration);
}

void TrailEffectsPresentationHandler::ShowMagicHatTrailEffect(engine::Vector3, engine::Vector3,
                                                               std::function<void()> callback, float duration, int) {
  Launch(std::move(callback), duration);
}

void TrailEffectsPresentationHandler::Launch(std::function<void()> callback, float duration) {
  // The arrival is timed on game time, so it comes whether or not a view is drawn for the trail.
  _coroutineHandler->ActionAfterDelay(duration, std::move(callback));
}

}  // namespace tilvane::board_view
