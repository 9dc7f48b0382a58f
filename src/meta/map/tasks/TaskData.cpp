/*
 * Keeps the map scene's task state and builds the table from object name to renovating tasks.
 * Construction and injection both end in Setup, which merges the player's cohort with the default
 * one and hands the result to AddObjectRelatedTask. ResetData empties that table too, and it stays
 * empty until it is filled again. The fast-forward setters raise their events only on a change.
 */
#include "meta/map/tasks/TaskData.h"

#include <algorithm>
#include <stdexcept>

#include "platform/di/Injector.h"
#include "server/CohortManager.h"

namespace tilvane::meta {

TaskData::TaskData(const app::MapObjectsContainer* mapObjects, CohortSource cohort)
    : _mapObjects(mapObjects), _cohort(std::move(cohort)) {
  Setup();
}

void TaskData::Inject(di::Injector& in) {
  server::CohortManager* cohorts = nullptr;
  in(_mapObjects)(cohorts);
  // The cohort is asked for at each call, not stored, so a later Setup uses the one current then.
  // The cohort manager must outlive this callback.
  _cohort = [cohorts] { return cohorts->GetCohort(); };
  Setup();
}

void TaskData::SetIsInFastForward(bool value) {
  if (_isInFastForward == value) return;
  // Stored before the event is raised, so a listener that reads the flag sees the new value.
  _isInFastForward = value;
  (value ? FastForwardStarted : FastForwardStopped).Invoke();
}

void TaskData::SetIsFastForwardPaused(bool value) {
  if (_isFastForwardPaused == value) return;
  _isFastForwardPaused = value;
  (value ? FastForwardPaused : FastForwardResumed).Invoke();
}

void TaskData::Setup() {
  // Cleared first, since a second run would otherwise meet its own names and throw as duplicates.
  ObjectNameToRelatedTasks.clear();
  if (_mapObjects == nullptr || _mapObjects->mapCohorts.empty()) return;
  const std::string cohort = _cohort ? _cohort() : std::string();
  const app::MapCohort* defaultCohort = _mapObjects->GetDefaultCohort();
  const app::MapCohort* playerCohort = defaultCohort;
  for (const app::MapCohort& row : _mapObjects->mapCohorts)
    if (row.cohort == cohort) {
      playerCohort = &row;
      break;
    }
  std::vector<app::MapObjectData> objects;
  for (const app::MapConfig& map : playerCohort->maps)
    objects.insert(objects.end(), map.objects.begin(), map.objects.end());
  if (defaultCohort != playerCohort) {
    // Default objects are compared only with the player's own. With A, B there and B, C, C in the
    // default maps, the list becomes A, B, C, C, and the second C throws on insertion.
    const std::size_t own = objects.size();
    for (const app::MapConfig& map : defaultCohort->maps)
      for (const app::MapObjectData& object : map.objects) {
        // Taken anew for each object because push_back may reallocate and invalidate iterators.
        const auto ownEnd = objects.begin() + static_cast<std::ptrdiff_t>(own);
        if (std::none_of(objects.begin(), ownEnd, [&](const auto& o) { return o.name == object.name; }))
          objects.push_back(object);
      }
  }
  AddObjectRelatedTask(objects);
}

void TaskData::AddObjectRelatedTask(const std::vector<app::MapObjectData>& objects) {
  for (const app::MapObjectData& object : objects) AddObjectRelatedTask(object);
}

void TaskData::AddObjectRelatedTask(const app::MapObjectData& object) {
  // Entries added before the throw remain in the table.
  if (!ObjectNameToRelatedTasks.emplace(object.name, object.relatedTaskNumbers).second)
    throw std::invalid_argument("map object \"" + object.name + "\" is listed twice in the cohort's maps");
}

void TaskData::AddObjectRelatedDoneTaskInSessionData(const std::string& objectName, int taskNumber) {
  // emplace leaves an existing entry alone: task 5, then task 9, on one object keeps 5.
  ObjectNameToRelatedDoneTasksInSession.emplace(objectName, taskNumber);
}

void TaskData::ResetTaskData() {
  TaskStep = nullptr;
  CurrentStepIndex = 0;
  TaskModel = nullptr;
  TaskPart = nullptr;
  IsSecondPart = false;
}

void TaskData::ResetData(bool) {
  NewTasks.clear();
  OldTasks.clear();
  CurrentTasks.clear();
  IncompleteTasks.clear();
  ObjectNameToRelatedTasks.clear();
  ObjectNameToRelatedDoneTasksInSession.clear();
  OnTaskCompleteAction = nullptr;
  CharacterToLockCameraOn.Reset();
  ResetTaskData();
  IsCameraLocked = false;
  IsCameraLockedOnCharacter = false;
}

void TaskData::UnlockCameraFromCharacter() {
  IsCameraLockedOnCharacter = false;
  CharacterToLockCameraOn.Reset();
}

bool TaskData::IsCameraLockedOn(app::CharacterType characterType) const {
  // The flag stays set when the followed character is destroyed, so the handle is tested too.
  return IsCameraLockedOnCharacter && CharacterToLockCameraOn.IsAlive() && _lockedCharacterType == characterType;
}

void TaskData::LockCameraOnCharacter(CharacterFacade* character, app::CharacterType characterType) {
  IsCameraLockedOnCharacter = true;
  CharacterToLockCameraOn = character;
  _lockedCharacterType = characterType;
}

TaskModelRules TaskData::GetTaskModelRules() const {
  if (_mapObjects == nullptr || _mapObjects->mapCohorts.empty()) return {};
  return MapTaskModelRules(*_mapObjects, _cohort ? _cohort() : std::string());
}

}  // namespace tilvane::meta
