// Shows cookies thrown from a cookie box flying to their cells; the flight lasts its animation's own length. A
// flight that cannot be shown lands at once, so the cell it was bound for is never left locked.
#pragma once
#include <functional>

#include "board/presentation/MechanicPresentation.h"
#include "board_view/ObjectMovementToSlotController.h"
#include "platform/di/Interfaces.h"
#include "platform/engine/Math.h"

namespace tilvane::board {
class Slot;
struct CoreGamePrefabs;
}  // namespace tilvane::board
namespace tilvane::di {
class Injector;
}

namespace tilvane::board_view {

class CookiePresentationHandler : public board::ICookiePresentationHandler {
 public:
  using Interfaces = di::Interfaces<board::ICookiePresentationHandler>;

  virtual ~CookiePresentationHandler() = default;
  void Inject(di::Injector& in);

  // `onArrival` runs once, when the cookie has reached the cell.
  void CreateCookie(const board::Slot& targetSlot, engine::Vector3 cookieBoxPosition,
                    std::function<void()> onArrival) override;

 private:
  ObjectMovementToSlotController::Factory* _objectMovementToSlotFactory = nullptr;
  board::CoreGamePrefabs* _prefabs = nullptr;
};

}  // namespace tilvane::board_view
