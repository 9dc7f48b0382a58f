#include "board_view/CannedFishPackController.h"

#include <utility>

#include "board/model/entities/Items.h"
#include "board_view/EntitySpineAnimationController.h"
#include "platform/di/Injector.h"

namespace tilvane::board_view {

void CannedFishPackController::Inject(di::Injector& in) { in.Optional(_items).Optional(_spineAnimationController); }

void CannedFishPackController::SpawnCannedFish(board::Action callback) {
  _callback = std::move(callback);
  // No cell to send a fish to: nothing to wait for. (A pack with cells would first play its opening,
  // "transition_1_to_0" queued on track 0, and run the callback when it ends.)
  if (_coordsToSend.empty() && _callback) std::exchange(_callback, nullptr)();
}

}  // namespace tilvane::board_view
