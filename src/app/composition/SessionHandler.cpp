/*
 * Settles an unfinished level from the stored mark: Start reads the flag and the context, hands
 * the loss to the first handler whose context matches, and then clears both values in the core
 * game data.
 */
#include "app/composition/SessionHandler.h"

#include "board/systems/ContextLoseHandler.h"
#include "platform/di/Injector.h"
#include "storage/CoreGameData.h"
#include "storage/PlayerPrefsManager.h"

namespace tilvane::app {

void SessionHandler::Inject(di::Injector& in) { in(_playerPrefsManager)(_loseHandlers); }

void SessionHandler::Start() {
  storage::CoreGameData& data = *_playerPrefsManager->CoreGameData;
  if (!data.HasStartedLevel()) return;
  const CoreLevelContext context = data.StartedLevelContext();
  if (context == CoreLevelContext::None) {
    data.SetHasStartedLevel(false);
    return;
  }
  for (board::ContextLoseHandler* handler : _loseHandlers) {
    if (handler->GetContext() != context) continue;
    handler->HandleContextLoseResult();
    // Cleared only after the handler has returned, so if it throws, the mark is still there.
    data.SetHasStartedLevel(false);
    data.SetStartedLevelContext(CoreLevelContext::None);
    return;
  }
  // A context without a handler keeps its mark.
}

}  // namespace tilvane::app
