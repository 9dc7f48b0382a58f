// Which map areas are unlocked and completed. An area unlocks when its unlock task is done and counts as
// completed when its completion task is done; each change is announced once (MapAreaUnlocked,
// MapAreaCompleted, in configuration order) and every completed area waits in a queue for its popup.
//
// The sets are built from the saved task progress when the map scene starts (or at the first check before
// that), so areas unlocked or completed in an earlier visit announce nothing again. Main thread.
#pragma once
#include <deque>
#include <map>
#include <optional>
#include <set>
#include <vector>

#include "app/config/MapAreasConfig.h"
#include "meta/map/objects/MapAreaEvents.h"
#include "platform/di/Interfaces.h"
#include "platform/di/Lifecycle.h"

namespace tilvane::di {
class Injector;
}
namespace tilvane::storage {
class PlayerPrefsManager;
}

namespace tilvane::meta {

class MapAreaManager : public IMapAreaEvents, public di::IInitializable {
 public:
  using Interfaces = di::Interfaces<IMapAreaEvents>;

  MapAreaManager() = default;
  MapAreaManager(const app::MapAreasConfig* config, storage::PlayerPrefsManager* playerPrefsManager)
      : _mapAreasConfig(config), _playerPrefsManager(playerPrefsManager) {}
  virtual ~MapAreaManager() = default;
  void Inject(di::Injector& in);

  // Once per manager, when the map scene starts (later calls do nothing): the caches by task number and the
  // sets from saved progress.
  void Initialize() override;
  // After a task: every area whose unlock or completion task is now done, and was not, is announced.
  virtual void CheckForAreaUpdates();
  // Run by a task's script: the areas that task unlocks, not yet unlocked, are announced.
  virtual void UnlockAreas(int taskNumber);
  // Takes the area completed longest ago and not yet celebrated; none when there is none.
  std::optional<app::MapAreaConfig> PopRecentlyCompletedArea();
  // The areas unlocked by that task in configuration order; null when it unlocks none.
  const std::vector<const app::MapAreaConfig*>* GetAreasUnlockedAt(int taskNumber) const;

  bool IsUnlocked(const app::MapAreaConfig& area) const { return _unlockedMapAreas.count(&area) != 0; }
  bool IsCompleted(const app::MapAreaConfig& area) const { return _completedMapAreas.count(&area) != 0; }

 private:
  bool IsTaskDone(int taskNumber) const;

  const app::MapAreasConfig* _mapAreasConfig = nullptr;
  storage::PlayerPrefsManager* _playerPrefsManager = nullptr;
  bool _isInitialized = false;
  std::map<int, std::vector<const app::MapAreaConfig*>> _taskNumberToUnlockedAreas;
  std::map<int, std::vector<const app::MapAreaConfig*>> _taskNumberToCompletedAreas;
  // By address: the records live in the bound configuration for the manager's life.
  std::set<const app::MapAreaConfig*> _unlockedMapAreas;
  std::set<const app::MapAreaConfig*> _completedMapAreas;
  std::deque<const app::MapAreaConfig*> _recentlyCompletedAreas;
};

}  // namespace tilvane::meta
