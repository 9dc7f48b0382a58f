/*
 * Caches the configured areas once in Initialize, then compares task progress with those caches
 * and announces what is new. CheckForAreaUpdates and UnlockAreas insert into the same unlocked set
 * and fire only when the insert succeeds, so whichever comes first makes the announcement. Since
 * areas are known by address, the configuration's list must not be resized or replaced while the
 * manager lives. Completed areas are also copied into a queue that PopRecentlyCompletedArea
 * empties one at a time.
 */
#include "meta/flow/MapAreaManager.h"

#include <string>
#include <utility>

#include "app/config/ConfigAssets.h"
#include "app/services/LogHelper.h"
#include "app/text/StringDatabase.h"
#include "meta/map/maps/MapManager.h"
#include "meta/map/tasks/TaskModelManager.h"
#include "platform/di/Injector.h"
#include "storage/PlayerPrefsManager.h"
#include "storage/TasksData.h"

namespace tilvane::meta {

void MapAreaManager::Inject(di::Injector& in) {
  in.Optional(_mapAreasConfig).Optional(_playerPrefsManager).Optional(_stringDatabase).Optional(_mapManager)
      .Optional(_taskModelManager);
}

// Stops at the first fault. A check whose function is empty is skipped, so an unbound service does
// not make an area faulty; the lock template is tested regardless.
std::optional<app::ConfigLoadError> MapAreaManager::CheckArea(const app::MapAreaConfig& area, std::size_t index,
                                                              const AreaChecks& checks) {
  const std::string source = app::ConfigAssets::PathOf<app::MapAreasConfig>();
  // For index 2 and the map check the reported field reads "areas[2].mapIndex".
  const std::string field = "areas[" + std::to_string(index) + "].";
  const app::TableEntryReference& name = area.name.tableEntryReference;
  if (!name.IsEmpty() && checks.hasText && !checks.hasText(name))
    return app::ConfigLoadError(source, field + "name", "\"" + name.key + "\" is not in the \"Map\" string table");
  if (checks.isMap && !checks.isMap(area.mapIndex))
    return app::ConfigLoadError(source, field + "mapIndex", std::to_string(area.mapIndex) + " is not one of the maps");
  if (area.lockPrefab.empty()) return app::ConfigLoadError(source, field + "lockPrefab", "names no lock template");
  if (checks.isStoryTask && !checks.isStoryTask(area.unlockTaskNumber))
    return app::ConfigLoadError(source, field + "unlockTaskNumber",
                                std::to_string(area.unlockTaskNumber) + " is no story task");
  return std::nullopt;
}

MapAreaManager::AreaChecks MapAreaManager::Checks() const {
  AreaChecks checks;
  if (_stringDatabase)
    checks.hasText = [db = _stringDatabase](const app::TableEntryReference& entry) {
      return db->GetLocalizedString("Map", entry).has_value();
    };
  if (_mapManager) checks.isMap = [maps = _mapManager](int index) { return maps->GetMap(index) != nullptr; };
  if (_taskModelManager)
    checks.isStoryTask = [tasks = _taskModelManager](int number) {
      return tasks->GetTaskModel(number, TaskContext::MetaGameStory, true) != nullptr;
    };
  return checks;
}

bool MapAreaManager::IsTaskDone(int taskNumber) const {
  // Without a store or its task data every task counts as not done.
  return _playerPrefsManager && _playerPrefsManager->TasksData && _playerPrefsManager->TasksData->IsTaskDone(taskNumber);
}

void MapAreaManager::Initialize() {
  if (_isInitialized) return;
  // Set before the configuration test, so a manager without configuration is not tried again
  // either.
  _isInitialized = true;
  RecentlyCompletedAreas.clear();
  if (!_mapAreasConfig) return;
  const AreaChecks checks = Checks();
  for (std::size_t i = 0; i < _mapAreasConfig->areas.size(); ++i) {
    const app::MapAreaConfig& area = _mapAreasConfig->areas[i];
    if (std::optional<app::ConfigLoadError> fault = CheckArea(area, i, checks)) {
      app::LogHelper::WriteError(fault->what());
      _faultyAreas.insert(&area);
      continue;
    }
    _taskNumberToUnlockedAreas[area.unlockTaskNumber].push_back(&area);
    _taskNumberToCompletedAreas[area.completionTaskNumber].push_back(&area);
    // Filled without an event, so the insert in CheckForAreaUpdates fails for these areas and they
    // stay silent.
    if (IsTaskDone(area.unlockTaskNumber)) _unlockedMapAreas.insert(&area);
    if (IsTaskDone(area.completionTaskNumber)) _completedMapAreas.insert(&area);
  }
}

void MapAreaManager::CheckForAreaUpdates() {
  // If this is the first call, tasks already done enter the sets here as old progress and the loop
  // below finds nothing new to announce.
  Initialize();
  if (!_mapAreasConfig) return;
  for (const app::MapAreaConfig& area : _mapAreasConfig->areas) {
    // The loop walks the configuration and not the caches, so areas left out need their own test.
    if (_faultyAreas.count(&area) != 0) continue;
    // The task is tested before the insert, so an area whose task is still open never enters the
    // set and can be announced later.
    if (IsTaskDone(area.unlockTaskNumber) && _unlockedMapAreas.insert(&area).second) MapAreaUnlocked.Invoke(area);
    if (IsTaskDone(area.completionTaskNumber) && _completedMapAreas.insert(&area).second) {
      // Queued before the event, so a listener that asks for the popup at once finds the area
      // waiting.
      RecentlyCompletedAreas.push_back(area);
      MapAreaCompleted.Invoke(area);
    }
  }
}

void MapAreaManager::UnlockAreas(int taskNumber) {
  // A script's unlock step may come before any check of this visit: the caches are made here then.
  Initialize();
  const auto found = _taskNumberToUnlockedAreas.find(taskNumber);
  if (found == _taskNumberToUnlockedAreas.end()) return;
  // Task progress is not asked here: the call itself unlocks, and a later check skips the area
  // because it is already in the set.
  for (const app::MapAreaConfig* area : found->second)
    if (_unlockedMapAreas.insert(area).second) MapAreaUnlocked.Invoke(*area);
}

std::optional<app::MapAreaConfig> MapAreaManager::PopRecentlyCompletedArea() {
  if (RecentlyCompletedAreas.empty()) return std::nullopt;
  app::MapAreaConfig area = std::move(RecentlyCompletedAreas.front());
  RecentlyCompletedAreas.pop_front();
  return area;
}

// Before Initialize has run the cache is empty and the answer is null. Areas left out for a fault
// do not appear.
const std::vector<const app::MapAreaConfig*>* MapAreaManager::GetAreasUnlockedAt(int taskNumber) const {
  const auto found = _taskNumberToUnlockedAreas.find(taskNumber);
  return found == _taskNumberToUnlockedAreas.end() ? nullptr : &found->second;
}

}  // namespace tilvane::meta
