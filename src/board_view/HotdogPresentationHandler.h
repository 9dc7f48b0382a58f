// Shows hotdogs: the maker going back to its first look, a hotdog flying from the maker to its cell (from half a
// cell up and right of the maker, for the tuned maker time), and a landed hotdog's extra animations stopped.
// Without a view the simulation is called back at once, so that no cell stays locked.
#pragma once
#include <functional>

#include "board/presentation/MechanicPresentation.h"
#include "board_view/ObjectMovementToSlotController.h"
#include "platform/di/Interfaces.h"

namespace tilvane::anim {
class SkeletonAnimation;
}
namespace tilvane::app {
struct Match3PresentationParameters;
}
namespace tilvane::board {
class Item;
class Slot;
struct CoreGamePrefabs;
struct LayoutsConfig;
}  // namespace tilvane::board
namespace tilvane::di {
class Injector;
}

namespace tilvane::board_view {

class HotdogPresentationHandler : public board::IHotdogPresentationHandler {
 public:
  using Interfaces = di::Interfaces<board::IHotdogPresentationHandler>;

  virtual ~HotdogPresentationHandler() = default;
  void Inject(di::Injector& in);

  // `onComplete` runs when the hotdog has reached the cell.
  void MoveHotdogFromHotdogMaker(const board::Item& maker, const board::Slot& targetSlot,
                                 std::function<void()> onComplete) override;
  // Queues the maker's idle of its first layer after its running transitions; `onComplete` runs when it ends.
  void ResetHotdogMakerLayerAnimation(const board::Item& maker, std::function<void()> onComplete) override;
  // Clears every track of the hotdog's skeleton but the first.
  void ResetHotDogAnimations(const board::Item& hotdog) override;

 private:
  ObjectMovementToSlotController::Factory* _objectMovementFactory = nullptr;
  app::Match3PresentationParameters* _match3PresentationParameters = nullptr;
  board::LayoutsConfig* _layoutsConfig = nullptr;
  board::CoreGamePrefabs* _prefabs = nullptr;
};

}  // namespace tilvane::board_view
