/*
 * Builds one ObjectMovementToSlotData per flight and hands it to the movement factory. A counter
 * per item links launches and arrivals: CreateTargetObject raises it and uses the new value as the
 * delay coefficient, and the flight's completion callback lowers it again. RunningCount reads the
 * same counter.
 */
#include "board_view/TargetObjectPresentationHandler.h"

#include <utility>

#include "board/model/core/TargetTracker.h"
#include "board/model/entities/Item.h"
#include "board/model/entities/ItemStack.h"
#include "board/presentation/SpineAnimationNames.h"
#include "board_view/ITargetCounterLocator.h"
#include "platform/di/Injector.h"

namespace tilvane::board_view {

void TargetObjectPresentationHandler::Inject(di::Injector& in) {
  in(_objectMovementFactory).Optional(_targetCounterLocator);
}

std::int32_t TargetObjectPresentationHandler::RunningCount(const board::Item& item) const {
  // The stored value is one less than the number of flights: -1 reads as 0 and 2 reads as 3.
  const auto it = _itemToCountOfRunningTargets.find(&item);
  return it == _itemToCountOfRunningTargets.end() ? 0 : it->second + 1;
}

void TargetObjectPresentationHandler::CreateTargetObject(const board::Item& item, std::function<void()> onComplete,
                                                         const board::TargetTracker* targetTracker,
                                                         const board::ItemModel* itemModel, std::string skin) {
  const board::Item* key = &item;
  // Only an item without an entry gets -1, so its first flight has coefficient 0 and a second one
  // launched meanwhile has 1.
  auto [entry, added] = _itemToCountOfRunningTargets.try_emplace(key, -1);
  const std::int32_t delayCoefficient = ++entry->second;

  ObjectMovementToSlotData data;
  if (const board::ItemStack* stack = item.Parent()) data.initialPosition = {stack->Position.x, stack->Position.y, 0.0f};
  data.targetPosition = data.initialPosition;
  if (targetTracker && _targetCounterLocator)
    _targetCounterLocator->TryGetCounterPosition(targetTracker->Type, data.targetPosition);
  data.animName = board::SpineAnimationNames::ToTarget;
  data.model = itemModel;
  data.skin = std::move(skin);
  data.delayCoefficient = delayCoefficient;
  // The weak pointer expires with the handler, so a late arrival leaves the map alone but still
  // runs the caller's callback. The count drops first, so a launch made inside that callback gets
  // the lowered coefficient. The item pointer serves only as a key and is not dereferenced here.
  data.onComplete = [this, alive = std::weak_ptr<int>(_lifetime), key, onComplete = std::move(onComplete)] {
    if (!alive.expired()) --_itemToCountOfRunningTargets[key];
    if (onComplete) onComplete();
  };
  _objectMovementFactory->Create(std::move(data));
}

}  // namespace tilvane::board_view
