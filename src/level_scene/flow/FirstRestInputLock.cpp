#include "level_scene/flow/FirstRestInputLock.h"

#include "board/model/core/BoardStabilityHandler.h"
#include "board/model/core/GameState.h"
#include "board/model/core/SessionDataContainer.h"
#include "board/model/core/SessionInputData.h"
#include "board/model/data/LockCause.h"
#include "level_scene/CoreGameStateManager.h"
#include "platform/di/Injector.h"

namespace tilvane::level {

void FirstRestInputLock::Inject(di::Injector& in) { in(_sessionDataContainer)(_boardStabilityHandler)(_coreGameStateManager); }

void FirstRestInputLock::Initialize() {
  _sessionDataContainer->GetData<board::SessionInputData>().AddLockedBy(board::LockCause::Gravity);
}

void FirstRestInputLock::Tick() {
  if (_open || _coreGameStateManager->CurrentState() != board::GameState::Gameplay) return;
  // Counted by the board's scheduler, which runs only in play: the fill has started by the time it counts.
  if (!_boardStabilityHandler->IsInStableWaitingState() || !_boardStabilityHandler->IsStableByItemStacks()) return;
  _open = true;
  _sessionDataContainer->GetData<board::SessionInputData>().RemoveLockedBy(board::LockCause::Gravity);
}

}  // namespace tilvane::level
