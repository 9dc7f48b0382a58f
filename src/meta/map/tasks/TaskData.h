// The map scene's run-time task state: the running task, part and step, the camera locks the steps set,
// the task lists the task manager keeps, which objects which tasks renovate, and the fast-forward flags.
// One object per map scene.
#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "app/config/CharacterType.h"
#include "app/services/SharedEvent.h"
#include "meta/map/tasks/CharacterFacade.h"
#include "meta/map/tasks/ObjectRelatedTaskData.h"
#include "meta/map/tasks/TaskModel.h"
#include "meta/map/tasks/TaskModelCheck.h"

namespace tilvane::di {
class Injector;
}

namespace tilvane::meta {

class TaskData {
 public:
  using CohortSource = std::function<std::string()>;

  TaskData() = default;
  // Builds the object map at once; throws std::invalid_argument naming an object listed twice.
  TaskData(const app::MapObjectsContainer* mapObjects, CohortSource cohort);
  void Inject(di::Injector& in);

  const meta::TaskModel* TaskModel = nullptr;
  const meta::TaskPart* TaskPart = nullptr;
  bool IsSecondPart = false;
  const meta::TaskStep* TaskStep = nullptr;
  int CurrentStepIndex = 0;  // 1-based; 0 before the first step
  bool IsCameraLocked = false;
  bool IsCameraLockedOnCharacter = false;
  // A checked handle: a character destroyed while followed reads as none.
  engine::Ref<CharacterFacade> CharacterToLockCameraOn;

  std::vector<const meta::TaskModel*> NewTasks;
  std::vector<const meta::TaskModel*> OldTasks;
  std::vector<const meta::TaskModel*> CurrentTasks;
  std::vector<const meta::TaskModel*> IncompleteTasks;

  std::map<std::string, std::vector<ObjectRelatedTaskData>> ObjectNameToRelatedTasks;
  std::map<std::string, int> ObjectNameToRelatedDoneTasksInSession;

  std::function<void()> OnTaskCompleteAction;  // runs instead of the normal end of a task

  app::SharedEvent<> FastForwardStarted;
  app::SharedEvent<> FastForwardStopped;
  app::SharedEvent<> FastForwardPaused;
  app::SharedEvent<> FastForwardResumed;
  app::SharedEvent<> OnLoadingObjectComplete;
  app::SharedEvent<> OnTaskListClose;

  bool IsInFastForward() const { return _isInFastForward; }
  void SetIsInFastForward(bool value);
  bool IsFastForwardPaused() const { return _isFastForwardPaused; }
  void SetIsFastForwardPaused(bool value);

  // Rebuilds ObjectNameToRelatedTasks from the player's map cohort, then the default cohort's names it lacks.
  void Setup();
  void AddObjectRelatedTask(const std::vector<app::MapObjectData>& objects);
  void AddObjectRelatedTask(const app::MapObjectData& object);
  // The first task of the run that transformed the object is kept.
  void AddObjectRelatedDoneTaskInSessionData(const std::string& objectName, int taskNumber);
  void ResetTaskData();
  // Clears the run's task state; the fast-forward flags and the event subscriptions stay.
  void ResetData(bool initAfterReset);
  void FireTaskListClose() { OnTaskListClose.Invoke(); }
  void FireOnLoadingObjectComplete() { OnLoadingObjectComplete.Invoke(); }
  void UnlockCameraFromCharacter();
  bool IsCameraLockedOn(app::CharacterType characterType) const;
  // The camera follows the character until unlocked; its type is kept for IsCameraLockedOn.
  void LockCameraOnCharacter(CharacterFacade* character, app::CharacterType characterType);
  // What a task played on these maps must keep to; without maps, map indexes and object names go unchecked.
  TaskModelRules GetTaskModelRules() const;

 private:
  const app::MapObjectsContainer* _mapObjects = nullptr;
  CohortSource _cohort;
  app::CharacterType _lockedCharacterType = app::CharacterType::None;
  bool _isInFastForward = false;
  bool _isFastForwardPaused = false;
};

}  // namespace tilvane::meta
