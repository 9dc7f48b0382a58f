/*
 * Builds the data of one cookie flight, from the box's position to the cell's, and hands it to the
 * effect factory. The arrival callback sits in a shared holder that both the flight's end and the
 * fallback can reach.
 */
#include "board_view/CookiePresentationHandler.h"

#include <memory>
#include <utility>

#include "board/model/data/CoreGamePrefabs.h"
#include "board/model/entities/Slot.h"
#include "board/presentation/EffectViews.h"
#include "board_view/EffectData.h"
#include "platform/di/Injector.h"

namespace tilvane::board_view {

void CookiePresentationHandler::Inject(di::Injector& in) { in(_objectMovementToSlotFactory)(_prefabs); }

void CookiePresentationHandler::CreateCookie(const board::Slot& targetSlot, engine::Vector3 cookieBoxPosition,
                                             std::function<void()> onArrival) {
  ObjectMovementToSlotData data;
  data.initialPosition = cookieBoxPosition;
  data.targetPosition = {targetSlot.Position.x, targetSlot.Position.y, 0.0f};
  data.animName = "to_slot";
  // The cookie lands once: when its flight ends, or at once when the flight cannot be shown.
  auto arrival = std::make_shared<std::function<void()>>(std::move(onArrival));
  // The exchange empties the holder before the callback runs, so a repeated or nested completion
  // finds nothing to call.
  data.onComplete = [arrival] {
    if (*arrival) std::exchange(*arrival, {})();
  };
  // The holder is tested here because the caller may have passed an empty callback or the
  // completion may already have run.
  if (!board::TryCreateEffectFromTemplate(_objectMovementToSlotFactory, _prefabs->cookieCreation, std::move(data)) && *arrival)
    std::exchange(*arrival, {})();
}

}  // namespace tilvane::board_view
