/*
 * Turns a map index into a ground on the map root and keeps the saved index in step with it.
 * Lookups go from the cohort name to a cohort row and then to a map by position, and are made
 * afresh on each call. SwitchMap wraps destroy, show and the change events into two actions for
 * the loading screen; ShowMap does the saving and hands over to CreateGround, which needs a
 * registered MapController.
 */
#include "meta/map/maps/MapManager.h"

#include "app/config/MapObjectsContainer.h"
#include "app/services/LogHelper.h"
#include "app/services/MapData.h"
#include "meta/map/maps/MapController.h"
#include "meta/map/objects/GroundObjectController.h"
#include "platform/di/Injector.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "server/CohortManager.h"
#include "storage/MetaGameData.h"
#include "storage/PlayerPrefsManager.h"
#include "storage/TasksData.h"

namespace tilvane::meta {

MapManager::MapManager(const app::MapObjectsContainer* maps, app::MapData* mapData, storage::PlayerPrefsManager* prefs,
                       CohortSource cohort, MapLoadingController::Factory* loadingFactory)
    : _maps(maps), _mapData(mapData), _prefs(prefs), _cohort(std::move(cohort)), _loadingFactory(loadingFactory) {}

void MapManager::Inject(di::Injector& in) {
  server::CohortManager* cohorts = nullptr;
  in(_maps)(_mapData)(_prefs).Optional(cohorts).Optional(_loadingFactory);
  // The cohort is asked for at each lookup, not stored, so a later change of cohort is seen.
  // Without a cohort manager the source from the constructor stays.
  if (cohorts) _cohort = [cohorts] { return cohorts->GetCohort(); };
}

int MapManager::CurrentMapIndex() const {
  return _prefs && _prefs->MetaGameData ? _prefs->MetaGameData->ActiveMapIndex() : 0;
}

void MapManager::SetCurrentMapIndex(int index) {
  if (_prefs && _prefs->MetaGameData) _prefs->MetaGameData->SetActiveMapIndex(index);
}

const app::MapCohort* MapManager::GetMapCohort() const {
  if (!_maps) return nullptr;
  const std::string cohort = _cohort ? _cohort() : std::string();
  for (const app::MapCohort& row : _maps->mapCohorts)
    if (row.cohort == cohort) return &row;
  return _maps->GetDefaultCohort();
}

const app::MapConfig* MapManager::GetMap(int index) const {
  const app::MapCohort* cohort = GetMapCohort();
  // The negative test must precede the cast, which would turn -1 into a huge number. With three
  // maps, 0 to 2 pass and 3 gives null.
  if (!cohort || index < 0 || static_cast<std::size_t>(index) >= cohort->maps.size()) return nullptr;
  return &cohort->maps[static_cast<std::size_t>(index)];
}

bool MapManager::IsMapButtonUnlocked() const {
  const app::MapCohort* cohort = GetMapCohort();
  return cohort && _prefs && _prefs->TasksData && _prefs->TasksData->IsTaskDone(cohort->multipleMapsUnlockTaskNumber);
}

bool MapManager::IsUnlocked(int mapIndex) const {
  const app::MapConfig* map = GetMap(mapIndex);
  return map && _prefs && _prefs->TasksData && _prefs->TasksData->IsTaskDone(map->unlockTaskNumber);
}

void MapManager::SetMapController(MapController* controller) {
  if (_mapData) _mapData->MapController = controller;
}

MapController* MapManager::GetMapController() const { return _mapData ? _mapData->MapController : nullptr; }

void MapManager::ShowMap(int index) {
  const app::MapConfig* map = GetMap(index);
  if (!map) {
    app::LogHelper::WriteWarning("[MapManager]: the saved map " + std::to_string(index) +
                                 " is not among the cohort's maps; map 0 is shown");
    // With three maps and a saved index of 4, GetMap(4) is null, so 0 is both shown and saved. If
    // map 0 is missing too, 0 is still saved but no ground is made.
    index = 0;
    map = GetMap(0);
  }
  SetCurrentMapIndex(index);
  if (map) CreateGround(*map);
}

void MapManager::CreateGround(const app::MapConfig& map) {
  MapController* root = GetMapController();
  // Nothing is lost without a root: ShowMap has already saved the index, and
  // MapController::OnEnable shows that map once it registers.
  if (!root) return;
  app::MapData* data = _mapData;
  root->InstantiateGround(map.groundPath, [data](GroundObjectController* ground) {
    if (data) data->CurrentActiveGround = ground;
  });
}

void MapManager::DestroyCurrentMap() {
  if (!_mapData) return;
  if (GroundObjectController* ground = _mapData->CurrentActiveGround) engine::Destroy(ground->gameObject());
  // Cleared at once so that readers do not find the destroyed ground. The ground's own OnDestroy
  // clears the field only while it still points to itself, so it cannot wipe out a successor.
  _mapData->CurrentActiveGround = nullptr;
}

bool MapManager::SwitchMap(int index, Action onComplete, bool isTaskRunning) {
  // No event fires on this path; only the completion runs.
  if (index == CurrentMapIndex()) {
    if (onComplete) onComplete();
    return false;
  }
  ShowMapLoading(
      [this, index, isTaskRunning] {
        // Must run before ShowMap, which overwrites CurrentActiveGround; the other way round the
        // new ground would be destroyed.
        DestroyCurrentMap();
        if (_mapData) _mapData->FireOnMapGoingToChange();
        ShowMap(index);
        if (_mapData) _mapData->FireOnMapJustChanged(isTaskRunning);
      },
      [data = _mapData, done = std::move(onComplete)] {
        // Listeners hear of the change before the caller's completion runs, so the maps popup is
        // told to close first.
        if (data) data->FireOnMapChanged();
        if (done) done();
      });
  return true;
}

void MapManager::ShowMapLoading(Action loadingAction, Action onComplete) {
  // Both actions are passed without a move because they are still needed below when Create returns
  // null.
  if (_loadingFactory && _loadingFactory->Create(loadingAction, onComplete)) return;
  if (loadingAction) loadingAction();
  if (onComplete) onComplete();
}

}  // namespace tilvane::meta
