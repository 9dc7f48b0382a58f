// Shows chocolates flying into their boxes, a filled box's look, and the outline pieces around the boxes. A
// chocolate's flight lasts the tuned chocolate movement time, whatever its animation's own length.
#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "board/model/data/Side.h"
#include "board/presentation/MechanicPresentation.h"
#include "board_view/ChocolateBoxBorderController.h"
#include "board_view/ObjectMovementToSlotController.h"
#include "platform/di/Interfaces.h"
#include "platform/engine/Math.h"

namespace tilvane::app {
struct Match3PresentationParameters;
}
namespace tilvane::board {
class Item;
class ItemModel;
class Slot;
struct CoreGamePrefabs;
}  // namespace tilvane::board
namespace tilvane::di {
class Injector;
}

namespace tilvane::board_view {

class ChocolatePresentationHandler : public board::IChocolatePresentationHandler {
 public:
  using Interfaces = di::Interfaces<board::IChocolatePresentationHandler>;

  static constexpr std::int32_t FullTrackIndex = 3;

  virtual ~ChocolatePresentationHandler() = default;
  void Inject(di::Injector& in);

  // `onArrival` runs when the chocolate has reached the box's cell.
  void CreateChocolate(const board::Slot& targetSlot, engine::Vector3 chocolatePosition,
                       const std::string& skin, std::function<void()> onArrival) override;
  // The box shows "full_1" once, in the chocolate's skin.
  void SetFullAnimation(const board::Item& box, const board::ItemModel& chocolate) override;
  // The outline piece on that side of the box: between two boxes or facing out.
  ChocolateBoxBorderController* CreateBorder(const board::Item& box, board::Side side, bool isInteriorBorder) override;
  // The box's animations play at this speed, so that its removal lasts the tuned time.
  void SetBoxTimeScale(const board::Item& box, float timeScale) override;

 private:
  ObjectMovementToSlotController::Factory* _chocolateCreationFactory = nullptr;
  ChocolateBoxBorderController::Factory* _chocolateBoxBorderFactory = nullptr;
  app::Match3PresentationParameters* _match3PresentationParameters = nullptr;
  board::CoreGamePrefabs* _prefabs = nullptr;
};

}  // namespace tilvane::board_view
