// The maps of the player's cohort and which one is shown: the active map index lives in the saved meta-game
// data, each map is unlocked by a task, and a switch replaces the shown ground behind the loading screen,
// announcing the change before, during and after. The ground is made under the map root (MapController)
// while one is registered.
//
// A saved index past the cohort's maps (a cohort that lost maps) shows and saves map 0, so the player is
// never left without a ground.
#pragma once
#include <functional>
#include <string>

#include "meta/map/maps/MapLoadingController.h"

namespace tilvane::app {
class MapData;
struct MapCohort;
struct MapConfig;
struct MapObjectsContainer;
}  // namespace tilvane::app
namespace tilvane::di {
class Injector;
}
namespace tilvane::storage {
class PlayerPrefsManager;
}

namespace tilvane::meta {

class MapController;

class MapManager {
 public:
  using Action = std::function<void()>;
  using CohortSource = std::function<std::string()>;

  MapManager() = default;
  MapManager(const app::MapObjectsContainer* maps, app::MapData* mapData, storage::PlayerPrefsManager* prefs,
             CohortSource cohort, MapLoadingController::Factory* loadingFactory);
  void Inject(di::Injector& in);

  int CurrentMapIndex() const;
  void SetCurrentMapIndex(int index);  // saves
  int GetCurrentMapIndex() const { return CurrentMapIndex(); }
  const app::MapConfig* GetCurrentMap() const { return GetMap(CurrentMapIndex()); }
  // The player's cohort's row, else the default one; none without rows.
  const app::MapCohort* GetMapCohort() const;
  // None past the cohort's maps.
  const app::MapConfig* GetMap(int index) const;

  bool IsMapButtonUnlocked() const;
  bool IsUnlocked(int mapIndex) const;
  bool IsActive(int mapIndex) const { return mapIndex == CurrentMapIndex(); }
  bool DoesCurrentMapMatch(int mapIndex) const { return IsActive(mapIndex); }

  void SetMapController(MapController* controller);
  MapController* GetMapController() const;

  // To the current index: calls back at once and returns false. Otherwise true, and the switch runs behind
  // the loading screen.
  bool SwitchMap(int index, Action onComplete, bool isTaskRunning);
  void ShowCurrentMap() { ShowMap(CurrentMapIndex()); }
  void ShowMap(int index);
  void CreateGround(const app::MapConfig& map);
  void DestroyCurrentMap();
  // The loading screen around any action; without a loading screen both run at once.
  void ShowMapLoading(Action loadingAction, Action onComplete);

 private:
  const app::MapObjectsContainer* _maps = nullptr;
  app::MapData* _mapData = nullptr;
  storage::PlayerPrefsManager* _prefs = nullptr;
  CohortSource _cohort;
  MapLoadingController::Factory* _loadingFactory = nullptr;
};

}  // namespace tilvane::meta
