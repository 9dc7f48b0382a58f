// Shows canned pineapples: the rings left in the can ("pineapple_{n}" on track 2), the can healing a half-hit
// ("transition_{n-1}_to_{n}" then the new idle), and each ring flying to the pineapple goal ("to_target"). A board
// without the flight's view lands the ring at once.
#pragma once
#include <cstdint>
#include <functional>

#include "board/presentation/MechanicPresentation.h"
#include "board_view/ObjectMovementToSlotController.h"
#include "platform/di/Injector.h"
#include "platform/di/Interfaces.h"

namespace tilvane::board {
class Item;
class TargetTracker;
struct CoreGamePrefabs;
}  // namespace tilvane::board

namespace tilvane::board_view {

class CannedPineapplePresentationHandler : public board::ICannedPineapplePresentationHandler {
 public:
  using Interfaces = di::Interfaces<board::ICannedPineapplePresentationHandler>;

  virtual ~CannedPineapplePresentationHandler() = default;
  void Inject(di::Injector& in);

  void SetupPineapplesAnimation(board::Item& item, std::int32_t remainingCount) override;
  void ChangeItemLayer(board::Item& item, std::int32_t layer) override;
  void HitPineapple(board::Item& item, const board::TargetTracker* tracker, std::int32_t remainingCount,
                    std::function<void()> onComplete) override;

 private:
  board::CoreGamePrefabs* _prefabs = nullptr;
  ObjectMovementToSlotController::Factory* _objectMovementToSlotFactory = nullptr;
};

}  // namespace tilvane::board_view
