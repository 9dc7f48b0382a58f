#include "debug_panel/DebuggerManager.h"

#include "app/config/Settings.h"
#include "app/services/LogHelper.h"
#include "app/services/TilvaneEventSystemManager.h"
#include "app/states/GameStateManager.h"
#include "board/systems/CoreGameDependencyResolver.h"
#include "board/systems/LevelStoppingSystem.h"
#include "platform/di/Injector.h"

namespace tilvane::debug_panel {

void DebuggerManager::Inject(di::Injector& in) { in(_gameStateManager)(_eventSystem); }

void DebuggerManager::Initialize() {
  _isEnabled = app::Settings::GetBool("developer", "developerBuild", "TILVANE_DEVELOPER_BUILD").value_or(false);
}

bool DebuggerManager::ForceLevel(app::CoreLevelContext context) {
  if (!_isEnabled) {
    app::LogHelper::WriteWarning("[DebuggerManager]: level forcing needs a developer build");
    return false;
  }
  _gameStateManager->ChangeState(app::GameState::CoreGame, context);
  return true;
}

bool DebuggerManager::SubmitWin() {
  if (!_isEnabled) {
    app::LogHelper::WriteWarning("[DebuggerManager]: submitting a win needs a developer build");
    return false;
  }
  _eventSystem->FireEvent(app::LevelWinGameEvent{});
  return true;
}

bool DebuggerManager::FinishLevel(board::LevelResult result) {
  if (!_isEnabled) {
    app::LogHelper::WriteWarning("[DebuggerManager]: finishing a level needs a developer build");
    return false;
  }
  board::CoreGameDependencyResolver* resolver = board::CoreGameDependencyResolver::GetInstance();
  if (!resolver || !resolver->LevelStoppingSystem()) return false;
  resolver->LevelStoppingSystem()->FinishGameByDebugger(result);
  return true;
}

}  // namespace tilvane::debug_panel
