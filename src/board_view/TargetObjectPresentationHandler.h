// Flies an item's look to its goal icon. Flights leaving one item while others from it are still under way
// start one stagger step later each, so a piece that counts several times sends a visible string of copies;
// once all of an item's flights have arrived, the next one from it starts at once again.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

#include "board_view/ObjectMovementToTargetController.h"

namespace tilvane::board {
class Item;
class ItemModel;
class TargetTracker;
}  // namespace tilvane::board
namespace tilvane::di {
class Injector;
}

namespace tilvane::board_view {

class ITargetCounterLocator;

class TargetObjectPresentationHandler {
 public:
  void Inject(di::Injector& in);

  // The flight's "to_target" animation runs from the item's stack to the tracker's goal icon; `onComplete` runs
  // when it arrives.
  void CreateTargetObject(const board::Item& item, std::function<void()> onComplete,
                          const board::TargetTracker* targetTracker, const board::ItemModel* itemModel,
                          std::string skin);

  // Flights of the item still under way.
  std::int32_t RunningCount(const board::Item& item) const;

 private:
  ObjectMovementToTargetController::Factory* _objectMovementFactory = nullptr;
  // The heads-up display's goal icons; without them a flight ends where it starts.
  const ITargetCounterLocator* _targetCounterLocator = nullptr;
  std::shared_ptr<int> _lifetime = std::make_shared<int>(0);
  // Kept for every item seen: an item's count returns to -1 when its flights have all arrived.
  std::unordered_map<const board::Item*, std::int32_t> _itemToCountOfRunningTargets;
};

}  // namespace tilvane::board_view
