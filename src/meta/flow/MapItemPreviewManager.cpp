/*
 * Starts, shows and undoes a preview on the map. The averaging entries go through PreviewAt, which
 * works out a target point and hands it to the Preview overload that does the real work. That
 * overload stores the texts and the callback, changes the map state, loads each object and
 * transforms it once loaded. The tasks still to do are kept in _tempItemTasks, and Close walks the
 * same list to undo the looks. Visitors do all the walking, passing each object transformation
 * entry to a lambda.
 */
#include "meta/flow/MapItemPreviewManager.h"

#include <utility>

#include "meta/flow/MainCanvasController.h"
#include "meta/flow/MapHud.h"
#include "meta/flow/MetaGameStateManager.h"
#include "meta/flow/TaskStepManager.h"
#include "meta/map/camera/CameraMotionController.h"
#include "meta/map/maps/MapManager.h"
#include "meta/map/objects/ObjectController.h"
#include "meta/map/objects/ObjectFacade.h"
#include "meta/map/objects/ObjectTransformationController.h"
#include "meta/map/tasks/TaskManager.h"
#include "platform/di/Injector.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "storage/PlayerPrefsManager.h"
#include "storage/TasksData.h"

namespace tilvane::meta {

namespace {

using app::TransformationType;

// Close has an undo for exactly these three types; a type added here needs its own case there.
bool IsPreviewable(TransformationType type) {
  return type == TransformationType::Renovate || type == TransformationType::RenovateWithVariations ||
         type == TransformationType::Appear;
}

// Entries are not made unique: an object named in two steps is visited twice.
void VisitPart(const TaskPart& part, const MapItemPreviewManager::Visitor& visitor) {
  for (const TaskStep& step : part.steps) {
    if (step.type != TaskStepType::ObjectTransformation) continue;
    for (const ObjectTransformStepData& entry : step.objectsToTransformData) visitor(entry);
  }
}

}  // namespace

void MapItemPreviewManager::Inject(di::Injector& in) {
  in.Optional(_metaGameStateManager).Optional(_playerPrefsManager).Optional(_cameraMotionController)
      .Optional(_mapHud).Optional(_taskManager).Optional(_mapManager);
}

void MapItemPreviewManager::VisitObjectNamesInTaskModel(const TaskModel& task, const Visitor& visitor) {
  VisitPart(task.firstPart, visitor);
  VisitPart(task.secondPart, visitor);
}

void MapItemPreviewManager::VisitObjectNamesInTaskModels(const std::vector<const TaskModel*>& tasks,
                                                         const Visitor& visitor) {
  for (const TaskModel* task : tasks)
    if (task) VisitObjectNamesInTaskModel(*task, visitor);
}

void MapItemPreviewManager::VisitObjectNamesInTaskModels(const std::vector<int>& taskNumbers, const Visitor& visitor) {
  if (!_taskManager) return;
  for (int number : taskNumbers) VisitObjectNamesInTaskModel(_taskManager->GetTask(number), visitor);
}

// Without the player's task data a task counts as not done, so its objects are previewed.
bool MapItemPreviewManager::IsTaskDone(int taskNumber) const {
  return _playerPrefsManager && _playerPrefsManager->TasksData && _playerPrefsManager->TasksData->IsTaskDone(taskNumber);
}

// True means the caller must stop, since retry repeats its work later. With map 1 shown and all
// tasks on map 2, wanted becomes 2 and the switch starts; once map 2 is current, the retry finds
// no difference and goes on.
bool MapItemPreviewManager::CheckMapSwitch(const std::vector<const TaskModel*>& tasks, Action retry) {
  if (!_mapManager) return false;
  const int current = _mapManager->CurrentMapIndex();
  int wanted = current;
  for (const TaskModel* task : tasks) {
    if (task && task->mapIndex != current) {
      wanted = task->mapIndex;
      break;
    }
  }
  if (wanted == current) return false;
  // The preview is no task: the switch leaves the player's map choice to the map manager's own rules.
  _mapManager->SwitchMap(wanted, std::move(retry), false);
  return true;
}

bool MapItemPreviewManager::Preview(const std::vector<const TaskModel*>& tasks, const std::string& title,
                                    const std::string& description, Action onFinish) {
  return PreviewAt(tasks, title, description, std::nullopt, std::move(onFinish));
}

bool MapItemPreviewManager::Preview(const std::vector<const TaskModel*>& tasks, const std::string& title,
                                    const std::string& description, int targetPositionTaskIndex, Action onFinish) {
  return PreviewAt(tasks, title, description, targetPositionTaskIndex, std::move(onFinish));
}

bool MapItemPreviewManager::PreviewAt(const std::vector<const TaskModel*>& tasks, const std::string& title,
                                      const std::string& description, std::optional<int> onlyTaskIndex,
                                      Action onFinish) {
  // The retry runs after this call has returned, so it holds copies of its arguments. The
  // TaskModel pointers are copied but not the tasks, which must therefore live until the switch is
  // over. onFinish is copied, not moved, because the path without a switch still needs it below.
  if (CheckMapSwitch(tasks, [this, tasks, title, description, onlyTaskIndex, onFinish] {
        PreviewAt(tasks, title, description, onlyTaskIndex, onFinish);
      }))
    return false;
  std::vector<const TaskModel*> aimed = tasks;
  bool renovateWithVariationsCounts = true;
  if (onlyTaskIndex) {
    const int count = static_cast<int>(tasks.size());
    // With three tasks, -1 becomes 2, the last one; -4 becomes -1 and is refused, as is 3.
    const int index = *onlyTaskIndex < 0 ? *onlyTaskIndex + count : *onlyTaskIndex;
    if (index < 0 || index >= count) return false;
    // The chosen task only aims the camera; the whole list is still previewed. In this mode
    // objects of type RenovateWithVariations do not count toward the point.
    aimed = {tasks[static_cast<std::size_t>(index)]};
    renovateWithVariationsCounts = false;
  }
  float sumX = 0, sumY = 0;
  int found = 0;
  VisitObjectNamesInTaskModels(aimed, [&](const ObjectTransformStepData& entry) {
    ObjectFacade* facade = TaskStepManager::GetObjectFacade(entry.objectToTransform);
    if (!facade) return;
    const TransformationType type = facade->transformationType;
    if (!IsPreviewable(type) || (!renovateWithVariationsCounts && type == TransformationType::RenovateWithVariations))
      return;
    const engine::Vector3 at = facade->transform().Position();
    sumX += at.x;
    sumY += at.y;
    ++found;
  });
  // Guards the division below. Objects at (2, 4) and (6, 8) give the target (4, 6). Objects of
  // finished tasks count too, as those are sorted out only later.
  if (found == 0) return false;
  return Preview(tasks, title, description, engine::Vector2{sumX / found, sumY / found}, std::move(onFinish));
}

bool MapItemPreviewManager::Preview(const std::vector<const TaskModel*>& tasks, const std::string& title,
                                    const std::string& description, engine::Vector2 targetPosition, Action onFinish) {
  if (_isPreviewing) return false;
  if (CheckMapSwitch(tasks, [this, tasks, title, description, targetPosition, onFinish] {
        Preview(tasks, title, description, targetPosition, onFinish);
      }))
    return false;
  _isPreviewing = true;
  // The texts are stored before the state change, because the overlay that this state creates
  // reads them in its Start.
  _title = title;
  _description = description;
  _onFinish = std::move(onFinish);
  if (_metaGameStateManager) _metaGameStateManager->ChangeState(MetaSceneState::MapItemPreview);

  // Objects of finished tasks keep their real look: they are neither transformed here nor undone
  // in Close.
  _tempItemTasks.clear();
  for (const TaskModel* task : tasks)
    if (task && !IsTaskDone(task->number)) _tempItemTasks.push_back(task);

  int previewMap = 0;
  VisitObjectNamesInTaskModels(_tempItemTasks, [&](const ObjectTransformStepData& entry) {
    ObjectFacade* facade = TaskStepManager::GetObjectFacade(entry.objectToTransform);
    if (!facade || !IsPreviewable(facade->transformationType) || !facade->objectController) return;
    // Counted before the load starts, so a load that finishes at once still has its own count to
    // take off.
    ++_loadingCount;
    previewMap = facade->mapIndex;
    const engine::Ref<ObjectFacade> object(facade);
    facade->objectController->LoadRelatedObjectsForTransform(
        [this, object, entry] {
          // The count drops before the object is checked, so an object destroyed while loading
          // cannot keep the close button hidden. With three loads pending, the third to finish
          // reaches 0 and raises OnLoad.
          if (--_loadingCount == 0) OnLoad.Invoke();
          ObjectFacade* loaded = object.Get();
          if (loaded && loaded->transformationController)
            loaded->transformationController->Transform({}, false, entry.isExtraVariation, entry.extraVariationIds, true);
        },
        entry.isExtraVariation, entry.extraVariationIds, true);
  });

  // Runs when the map manager calls back, or at once without one, so the target is captured by
  // value. Close reverses both effects, the camera lock and the slid-out objects.
  auto onShown = [this, targetPosition] {
    if (_cameraMotionController) {
      _cameraMotionController->LockCamera();
      _cameraMotionController->Move(targetPosition, {}, true, CAMERA_MOVE_DURATION, false);
    }
    if (_mapHud)
      if (MainCanvasController* canvas = _mapHud->MainCanvas()) canvas->MoveOutObjects();
  };
  if (_mapManager) _mapManager->SwitchMap(previewMap, onShown, false);
  else onShown();
  return true;
}

bool MapItemPreviewManager::PreviewWithBlink(const std::vector<const TaskModel*>& tasks, const std::string& title,
                                             const std::string& description, Action onFinish,
                                             std::optional<int> taskNumber, float defaultZoom) {
  if (!Preview(tasks, title, description, std::move(onFinish))) return false;
  // The overlay reads the zoom and the blinking objects in Start, so its Start must run after this
  // method has filled them.
  _defaultZoom = defaultZoom;
  if (!taskNumber || !_taskManager) return false;
  // Neither the transformation type nor whether the task is done matters here: each entry whose
  // object is found blinks.
  VisitObjectNamesInTaskModel(_taskManager->GetTask(*taskNumber), [this](const ObjectTransformStepData& entry) {
    if (engine::GameObject* object = TaskStepManager::GetObject(entry.objectToTransform))
      _blinkingObjects.emplace_back(object);
  });
  return true;
}

bool MapItemPreviewManager::Close(bool triggeredByStateChange) {
  if (!_isPreviewing) return false;
  // Cleared before anything else, because the state change below can dispose the preview state,
  // which calls Close(true); that inner call then returns false at the check above.
  _isPreviewing = false;
  const std::vector<const TaskModel*> previewed = std::exchange(_tempItemTasks, {});
  VisitObjectNamesInTaskModels(previewed, [](const ObjectTransformStepData& entry) {
    ObjectFacade* facade = TaskStepManager::GetObjectFacade(entry.objectToTransform);
    if (!facade || !facade->transformationController) return;
    ObjectTransformationController& transformation = *facade->transformationController;
    switch (facade->transformationType) {
      case TransformationType::Renovate: transformation.UndoRenovateTransform(); break;
      case TransformationType::RenovateWithVariations: transformation.UndoRenovateWithVariation(); break;
      case TransformationType::Appear: transformation.UndoAppearTransform(entry.isExtraVariation); break;
      default: break;
    }
  });
  // The callback leaves the member before it runs, so it runs at most once per preview. When it is
  // set, the state is left to it; when the state change itself caused the closing, no second
  // change is made.
  if (Action finish = std::exchange(_onFinish, nullptr)) finish();
  else if (!triggeredByStateChange && _metaGameStateManager) _metaGameStateManager->ChangeState(MetaSceneState::Default);
  if (_cameraMotionController) _cameraMotionController->UnlockCamera();
  if (_mapHud)
    if (MainCanvasController* canvas = _mapHud->MainCanvas()) canvas->MoveInObjects();
  return true;
}

}  // namespace tilvane::meta
