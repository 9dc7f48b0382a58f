#include "meta/flow/MapAreaManager.h"

#include "platform/di/Injector.h"
#include "storage/PlayerPrefsManager.h"
#include "storage/TasksData.h"

namespace tilvane::meta {

void MapAreaManager::Inject(di::Injector& in) { in.Optional(_mapAreasConfig).Optional(_playerPrefsManager); }

bool MapAreaManager::IsTaskDone(int taskNumber) const {
  return _playerPrefsManager && _playerPrefsManager->TasksData && _playerPrefsManager->TasksData->IsTaskDone(taskNumber);
}

void MapAreaManager::Initialize() {
  if (_isInitialized) return;
  _isInitialized = true;
  _recentlyCompletedAreas.clear();
  if (!_mapAreasConfig) return;
  for (const app::MapAreaConfig& area : _mapAreasConfig->areas) {
    _taskNumberToUnlockedAreas[area.unlockTaskNumber].push_back(&area);
    _taskNumberToCompletedAreas[area.completionTaskNumber].push_back(&area);
    if (IsTaskDone(area.unlockTaskNumber)) _unlockedMapAreas.insert(&area);
    if (IsTaskDone(area.completionTaskNumber)) _completedMapAreas.insert(&area);
  }
}

void MapAreaManager::CheckForAreaUpdates() {
  Initialize();
  if (!_mapAreasConfig) return;
  for (const app::MapAreaConfig& area : _mapAreasConfig->areas) {
    if (IsTaskDone(area.unlockTaskNumber) && _unlockedMapAreas.insert(&area).second) MapAreaUnlocked.Invoke(area);
    if (IsTaskDone(area.completionTaskNumber) && _completedMapAreas.insert(&area).second) {
      _recentlyCompletedAreas.push_back(&area);
      MapAreaCompleted.Invoke(area);
    }
  }
}

void MapAreaManager::UnlockAreas(int taskNumber) {
  // A script's unlock step may come before any check of this visit: the caches are made here then.
  Initialize();
  const auto found = _taskNumberToUnlockedAreas.find(taskNumber);
  if (found == _taskNumberToUnlockedAreas.end()) return;
  for (const app::MapAreaConfig* area : found->second)
    if (_unlockedMapAreas.insert(area).second) MapAreaUnlocked.Invoke(*area);
}

std::optional<app::MapAreaConfig> MapAreaManager::PopRecentlyCompletedArea() {
  if (_recentlyCompletedAreas.empty()) return std::nullopt;
  const app::MapAreaConfig* area = _recentlyCompletedAreas.front();
  _recentlyCompletedAreas.pop_front();
  return *area;
}

const std::vector<const app::MapAreaConfig*>* MapAreaManager::GetAreasUnlockedAt(int taskNumber) const {
  const auto found = _taskNumberToUnlockedAreas.find(taskNumber);
  return found == _taskNumberToUnlockedAreas.end() ? nullptr : &found->second;
}

}  // namespace tilvane::meta
