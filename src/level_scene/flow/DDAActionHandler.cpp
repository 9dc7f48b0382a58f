/*
 * Sums the extra moves the difficulty manager grants for a context into the session's LevelData.
 */
#include "level_scene/flow/DDAActionHandler.h"

#include "board/model/core/LevelData.h"
#include "board/model/core/SessionDataContainer.h"
#include "level_scene/DDAConfigs.h"
#include "level_scene/DDAManager.h"
#include "platform/di/Injector.h"

namespace tilvane::level {

void DDAActionHandler::Inject(di::Injector& in) { in(_ddaManager)(_sessionDataContainer); }

void DDAActionHandler::Operate(app::CoreLevelContext context) {
  auto& levelData = _sessionDataContainer->GetData<board::LevelData>();
  for (const DDAAction& action : _ddaManager->GetDDAActions(context)) {
    if (action.context != ActionContext::CoreGame) continue;
    // An extra-move action without its count adds nothing rather than reading past the list.
    if (action.actionType == CoreGameActionType::ExtraMove && !action.intParameters.empty()) {
      // Reads the current total afresh for each action, so several add up: 20 moves with actions
      // of 3 and 2 become 23, then 25. Only an action's first parameter counts.
      levelData.SetRemainingMoves(levelData.RemainingMoves() + action.intParameters.front());
    }
  }
}

void DDAActionHandler::Operate(std::function<void()>) {}

}  // namespace tilvane::level
