/*
 * Puts a marker on the slot's position and removes it after `MarkerSeconds`.
 */
#include "board_view/PowerUpPlacementPresentationHandler.h"

#include "app/services/CoroutineHandler.h"
#include "board/model/entities/Slot.h"
#include "platform/di/Injector.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace tilvane::board_view {

void PowerUpPlacementPresentationHandler::Inject(di::Injector& in) {
  in.Optional(_coroutineHandler).Optional(_markerFactory);
}

void PowerUpPlacementPresentationHandler::ShowPlacementEffect(board::Slot& slot) {
  // The timer is required as well as the factory: without it nothing here would take the marker
  // away, so none is made.
  if (!_markerFactory || !_coroutineHandler) return;
  PowerUpPlacementEffectController* marker = _markerFactory->Create();
  if (!marker) return;
  marker->transform().SetPosition({slot.Position.x, slot.Position.y, 0.0f});
  // A weak hold on the marker lets it disappear earlier by other means.
  _coroutineHandler->ActionAfterDelay(MarkerSeconds, [marker = engine::Ref<PowerUpPlacementEffectController>(marker)] {
    if (marker) engine::Destroy(marker->gameObject());
  });
}

}  // namespace tilvane::board_view
