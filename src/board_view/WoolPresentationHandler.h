// Shows the wool mechanic: the strand pieces along each wool's path, the wool's tail towards its next cell, its
// hit and rolling animations, the move to the next cell (the arrival is reported at 90% of the move so the cell
// is cleared as the ball rolls in, the completion at its end), and the strands and spools on the basket. A board
// without views is timed on game time all the same.
#pragma once
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "board/model/data/BeadColor.h"
#include "board/model/data/Int2.h"
#include "board/model/data/Side.h"
#include "board/presentation/MechanicPresentation.h"
#include "board_view/WoolPathObjectController.h"
#include "platform/di/Injector.h"
#include "platform/di/Interfaces.h"

namespace tilvane::app {
class CoroutineHandler;
struct Match3PresentationParameters;
}  // namespace tilvane::app

namespace tilvane::board {
class Item;
class ItemStack;
class Slot;
}  // namespace tilvane::board

namespace tilvane::board_view {

struct BasketAnimation {
  std::string_view name;
  std::int32_t track = 0;
  bool operator==(const BasketAnimation&) const = default;
};

class WoolPresentationHandler : public board::IWoolPresentationHandler {
 public:
  using Interfaces = di::Interfaces<board::IWoolPresentationHandler>;

  static constexpr std::int32_t WoolHitAnimationTrack = 1;
  static constexpr std::int32_t WoolMovingAnimationTrack = 2;
  // The share of the move after which the wool counts as arrived on its cell.
  static constexpr float ArrivalShare = 0.9f;

  using MoveCallback = std::function<void(std::shared_ptr<board::WoolItemData>, board::Slot*)>;

  virtual ~WoolPresentationHandler() = default;
  // The path-piece factory is optional: a board without views makes no pieces.
  void Inject(di::Injector& in);

  // The strand drawn on the basket for a wool of the colour, and the spool going in; none for other colours.
  static BasketAnimation StrandFor(board::BeadColor color);
  static BasketAnimation SpoolFor(board::BeadColor color);

  // A path piece view at coord joining the sides; none when the board makes no views.
  WoolPathObjectController* CreatePathObjects(board::Int2 coord, board::Item& woolItem,
                                              std::vector<board::Side> adjacentSides);
  void MoveWoolToSlot(std::shared_ptr<board::WoolItemData> wool, board::Slot* pathSlot, board::Slot* nextPathSlot,
                      MoveCallback onWoolArrivedToSlot, MoveCallback onWoolMovementComplete) override;
  void SetWoolItemStackPositionUpdateFlag(board::ItemStack* itemStack, bool isActive) override;
  void SetupBasketAnimation(const board::WoolBasketItemData& basket) override;
  void PlayWoolInBasketBasketAnimation(const board::Item& basketItem, const board::Item& woolItem) override;
  void PlayWoolHitAnimation(const board::Item& woolItem) override;
  void PlayWoolMovingAnimation(const board::Item& woolItem) override;
  void StopWoolMovingAnimation(const board::Item& woolItem) override;

 private:
  WoolPathObjectController::Factory* _woolPathObjectFactory = nullptr;
  app::Match3PresentationParameters* _parameters = nullptr;
  app::CoroutineHandler* _coroutineHandler = nullptr;
};

}  // namespace tilvane::board_view
