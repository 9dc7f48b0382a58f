#include "debug_panel/DebuggerManager.h"

#include "app/config/BuildConfigs.h"
#include "app/config/Settings.h"
#include "app/services/LogHelper.h"
#include "app/services/TilvaneEventSystemManager.h"
#include "app/states/GameStateManager.h"
#include "board/systems/CoreGameDependencyResolver.h"
#include "board/systems/LevelStoppingSystem.h"
#include "platform/core/Clock.h"
#include "platform/di/Injector.h"
#include "teams/TeamsTournamentManager.h"

namespace tilvane::debug_panel {

void DebuggerManager::Inject(di::Injector& in) {
  in(_gameStateManager)(_eventSystem).Optional(_teamsTournamentManager).Optional(_buildConfigs);
}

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

bool DebuggerManager::SetTeamsTournamentData(bool isPreActive, int duration, int postActiveDuration) {
  if (!_isEnabled || !_teamsTournamentManager) {
    app::LogHelper::WriteWarning("[DebuggerManager]: starting a teams tournament needs a developer build");
    return false;
  }
  const std::int64_t now = core::Clock::Current().UnixSeconds();
  teams::TeamsTournamentLiveEventServerData schedule;
  schedule.size = 2500;
  schedule.number = _teamsTournamentManager->liveEventClientData.lastEventNumber + 1;
  schedule.isLive = true;
  schedule.preStartTime = now - 2 * 3600;
  schedule.startTime = isPreActive ? now + static_cast<std::int64_t>(duration) * 60 : now - 3600;
  schedule.duration = duration;
  schedule.deadline = schedule.startTime + static_cast<std::int64_t>(duration) * 3600;
  schedule.endTime = now + 3600;
  schedule.postActiveDuration = postActiveDuration;
  schedule.minVersion = _buildConfigs ? _buildConfigs->versionCode : 0;
  _teamsTournamentManager->ActiveEventByDebugger(schedule, {});
  return true;
}

}  // namespace tilvane::debug_panel
