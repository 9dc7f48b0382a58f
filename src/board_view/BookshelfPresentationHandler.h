// Shows bookshelves: the shelf's look by layer ("idle_{n}", "transition_{n+1}_to_{n}" then the new idle), and
// books flying from the shelf to their cells ("to_slot", over the pin flight time) in their colour's skin. The
// simulation keeps each target cell locked and goes on in the completion callback; a board without the flight's
// view lands the book at once.
#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "board/model/data/BeadColor.h"
#include "board/presentation/MechanicPresentation.h"
#include "board_view/ObjectMovementToSlotController.h"
#include "platform/di/Injector.h"
#include "platform/di/Interfaces.h"

namespace tilvane::app {
struct Match3PresentationParameters;
}
namespace tilvane::board {
class Item;
class Slot;
struct CoreGamePrefabs;
struct LayoutsConfig;
}  // namespace tilvane::board

namespace tilvane::board_view {

class BookshelfPresentationHandler : public board::IBookshelfPresentationHandler {
 public:
  using Interfaces = di::Interfaces<board::IBookshelfPresentationHandler>;

  virtual ~BookshelfPresentationHandler() = default;
  void Inject(di::Injector& in);

  // "Blue", "Red", "Green", "Yellow", "Cyan" or "Pink"; empty for no colour.
  static std::string ColorName(board::BeadColor color);
  static std::string GetColor(const board::Item& item);

  void SetupShelf(board::Item& item) override;
  void ChangeItemLayer(board::Item& item, std::int32_t layer) override;
  void MoveBookFromShelfToSlot(board::Item& bookshelf, board::Slot& targetSlot, board::BeadColor bookColor,
                               std::function<void()> onComplete) override;
  void SetupBookSkin(board::Item& item) override;

 private:
  board::LayoutsConfig* _layoutsConfig = nullptr;
  app::Match3PresentationParameters* _parameters = nullptr;
  board::CoreGamePrefabs* _prefabs = nullptr;
  ObjectMovementToSlotController::Factory* _objectMovementFactory = nullptr;
};

}  // namespace tilvane::board_view
