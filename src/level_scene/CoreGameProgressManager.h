// Advances the main level counter when the player wins the level the counter stands at. Application-wide,
// main thread only.
#pragma once
#include "board/systems/LevelSceneManagers.h"
#include "platform/di/Interfaces.h"

namespace tilvane::di {
class Injector;
}
namespace tilvane::server {
class DDADataManager;
}
namespace tilvane::storage {
class PlayerPrefsManager;
}
namespace tilvane::teams {
class TeamTopTeamsLeaderboardManager;
class TeamsTournamentManager;
}  // namespace tilvane::teams

namespace tilvane::level {

class CoreGameProgressManager : public board::ICoreGameProgressManager {
 public:
  using Interfaces = di::Interfaces<board::ICoreGameProgressManager>;

  virtual ~CoreGameProgressManager() = default;

  void Inject(di::Injector& in);

  // Whether the won level is the one the main counter stands at.
  bool CanIncreaseUserLevel(int passedLevelNumber) const;
  // For the current main level: moves the counter on, starts the next level's lose count at 0, tells the
  // top-teams leaderboard and returns true. Any other level (a replay, an event level) changes nothing
  // and returns false.
  bool IncreaseUserLevel(int passedLevelNumber) override;

 private:
  storage::PlayerPrefsManager* _playerPrefsManager = nullptr;
  server::DDADataManager* _ddaDataManager = nullptr;
  teams::TeamsTournamentManager* _teamsTournamentManager = nullptr;
  teams::TeamTopTeamsLeaderboardManager* _teamTopTeamsLeaderboardManager = nullptr;
};

}  // namespace tilvane::level
