// The testers' cheat panel. Its operations that force levels, states or wins work only in a developer
// build (settings/developer.json "developerBuild", or TILVANE_DEVELOPER_BUILD); elsewhere they are refused.
#pragma once
#include "app/config/CoreLevelContext.h"
#include "board/model/core/LevelResult.h"
#include "platform/di/Lifecycle.h"

namespace tilvane::di {
class Injector;
}
namespace tilvane::app {
struct BuildConfigs;
class GameStateManager;
class TilvaneEventSystemManager;
}  // namespace tilvane::app
namespace tilvane::teams {
class TeamsTournamentManager;
}

namespace tilvane::debug_panel {

class DebuggerManager : public di::IInitializable {
 public:
  void Inject(di::Injector& in);
  // Reads the developer-build setting.
  void Initialize() override;

  bool IsEnabled() const { return _isEnabled; }
  // Enters a level of the given context; false (and nothing happens) outside a developer build.
  bool ForceLevel(app::CoreLevelContext context);
  // Announces a won level as the board would; false outside a developer build.
  bool SubmitWin();
  // Ends the level being played with the given result once its board is still, whatever its goals say;
  // false outside a developer build or when no level is being played.
  bool FinishLevel(board::LevelResult result);
  // Starts a teams tournament on the device: a schedule of 2500-team tournaments numbered one above the last
  // played, started an hour ago (or, `isPreActive`, `duration` minutes from now), with `duration` active and
  // `postActiveDuration` post-active hours, for this build; false outside a developer build.
  bool SetTeamsTournamentData(bool isPreActive, int duration, int postActiveDuration);

 private:
  app::GameStateManager* _gameStateManager = nullptr;
  app::TilvaneEventSystemManager* _eventSystem = nullptr;
  teams::TeamsTournamentManager* _teamsTournamentManager = nullptr;
  const app::BuildConfigs* _buildConfigs = nullptr;
  bool _isEnabled = false;
};

}  // namespace tilvane::debug_panel
