// Which map areas are unlocked and completed. An area unlocks when its unlock task is done and counts as
// completed when its completion task is done; each change is announced once (MapAreaUnlocked,
// MapAreaCompleted, in configuration order) and every completed area waits in a queue for its popup.
//
// The sets are built from the saved task progress when the map scene starts (or at the first check before
// that), so areas unlocked or completed in an earlier visit announce nothing again. Main thread.
#pragma once
#include <cstddef>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <vector>

#include "app/config/ConfigLoadError.h"
#include "app/config/MapAreasConfig.h"
#include "meta/map/objects/MapAreaEvents.h"
#include "platform/di/Interfaces.h"
#include "platform/di/Lifecycle.h"

namespace tilvane::app {
class StringDatabase;
}
namespace tilvane::di {
class Injector;
}
namespace tilvane::storage {
class PlayerPrefsManager;
}

namespace tilvane::meta {

class MapManager;
class TaskModelManager;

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

  // The authored areas are checked against what the game has: a name without its text in the "Map" table,
  // a map the player's maps lack, an empty lock template, or an unlock task that is no story task. The first
  // fault of the area, naming the file and the field; none when it is sound.
  // An area with a fault is logged and left out, so it neither locks nor announces anything.
  struct AreaChecks {
    std::function<bool(const app::TableEntryReference&)> hasText;
    std::function<bool(int)> isMap;
    std::function<bool(int)> isStoryTask;
  };
  static std::optional<app::ConfigLoadError> CheckArea(const app::MapAreaConfig& area, std::size_t index,
                                                       const AreaChecks& checks);

  // The completed areas waiting for their popup, oldest first.
  std::deque<app::MapAreaConfig> RecentlyCompletedAreas;

  bool IsUnlocked(const app::MapAreaConfig& area) const { return _unlockedMapAreas.count(&area) != 0; }
  // Left out for a fault of its configuration (CheckArea).
  bool IsLeftOut(const app::MapAreaConfig& area) const override { return _faultyAreas.count(&area) != 0; }
  bool IsCompleted(const app::MapAreaConfig& area) const { return _completedMapAreas.count(&area) != 0; }

 private:
  bool IsTaskDone(int taskNumber) const;
  AreaChecks Checks() const;

  const app::MapAreasConfig* _mapAreasConfig = nullptr;
  storage::PlayerPrefsManager* _playerPrefsManager = nullptr;
  const app::StringDatabase* _stringDatabase = nullptr;
  const MapManager* _mapManager = nullptr;
  const TaskModelManager* _taskModelManager = nullptr;
  bool _isInitialized = false;
  std::map<int, std::vector<const app::MapAreaConfig*>> _taskNumberToUnlockedAreas;
  std::map<int, std::vector<const app::MapAreaConfig*>> _taskNumberToCompletedAreas;
  // By address: the records live in the bound configuration for the manager's life.
  std::set<const app::MapAreaConfig*> _unlockedMapAreas;
  std::set<const app::MapAreaConfig*> _completedMapAreas;

  std::set<const app::MapAreaConfig*> _faultyAreas;
};

}  // namespace tilvane::meta
