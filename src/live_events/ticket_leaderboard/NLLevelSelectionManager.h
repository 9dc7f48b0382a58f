// The NL event's levels: a pool of passed main levels (no tutorial, open to events at the player's level, not
// yet picked in this run), one picked at random after each win, at the start of a run and for a paid change.
// An empty pool starts the run's picks afresh; when even that leaves nothing, the current level stays and
// the case is logged. Application-wide; main thread.
#pragma once
#include <vector>

#include "board/model/data/LevelDataContainer.h"

namespace tilvane::app {
struct BuildConfigs;
}
namespace tilvane::analytics {
class INLEventEmitter;
}
namespace tilvane::di {
class Injector;
}
namespace tilvane::storage {
class NLData;
class PlayerPrefsManager;
}  // namespace tilvane::storage

namespace tilvane::live_events {

class INLLevelSource;
class SquidGameMissionsManager;
class NewSquidGameMissionsManager;

class NLLevelSelectionManager {
 public:
  void Inject(di::Injector& in);

  std::vector<board::LevelModelData> GetLevelsList() const;
  // Before an NL level: picks one when none was picked in this run.
  void SetCurrentLevelNumber();
  // After a won NL level: the next level, one more level played, one NL level for both mission leagues.
  void ChangeCurrentLevelAfterWining();
  // The paid change: another level, one more shuffle used (reported).
  void ChangeCurrentLevel();

  // For tests and tools without a container.
  void Set(storage::PlayerPrefsManager* prefs, const app::BuildConfigs* build, INLLevelSource* source) {
    _playerPrefsManager = prefs;
    _buildConfigs = build;
    _levelSource = source;
  }

 private:
  storage::NLData* Data() const;
  void SaveARandomLevelFrom(const std::vector<board::LevelModelData>& pool);
  void PickLevel();

  storage::PlayerPrefsManager* _playerPrefsManager = nullptr;
  const app::BuildConfigs* _buildConfigs = nullptr;
  INLLevelSource* _levelSource = nullptr;
  SquidGameMissionsManager* _squidGameMissions = nullptr;
  NewSquidGameMissionsManager* _newSquidGameMissions = nullptr;
  analytics::INLEventEmitter* _emitter = nullptr;
};

}  // namespace tilvane::live_events
