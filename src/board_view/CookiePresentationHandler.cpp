#include "board_view/CookiePresentationHandler.h"

#include <utility>

#include "board/model/data/CoreGamePrefabs.h"
#include "board/model/entities/Slot.h"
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
  data.onComplete = std::move(onArrival);
  _objectMovementToSlotFactory->Create(_prefabs->cookieCreation, std::move(data));
}

}  // namespace tilvane::board_view
