/*
 * Decides when the task list may open by itself and ties its opening and closing to the scene.
 * OnShow sets the flag that ShouldShowAutomatically tests first, so a showing by button also rules
 * out an automatic one while the flag stays set.
 */
#include "meta/flow/TaskListPopupHandler.h"

#include "app/services/GameState.h"
#include "app/services/IGameStateManager.h"
#include "meta/flow/MetaSceneData.h"
#include "meta/map/tasks/TaskData.h"
#include "meta/map/tasks/TaskModel.h"
#include "teams/state/TeamStorageManager.h"

namespace tilvane::meta {

void TaskListPopupHandler::Inject(di::Injector& in) {
  PopupHandlerViaFactory::Inject(in);
  in(_metaSceneData)(_taskData)(_gameStateManager)(_teamStorageManager);
}

bool TaskListPopupHandler::ShouldShowAutomatically() {
  if (_metaSceneData->IsTaskListShownOnEnteringMeta) return false;
  if (_gameStateManager->PreviousState().Value() != app::GameState::CoreGame) return false;
  for (const TaskModel* task : _taskData->CurrentTasks) {
    if (task != nullptr && (task->firstPart.showTaskListOnEnteringMetaWhenAvailable ||
                            task->secondPart.showTaskListOnEnteringMetaWhenAvailable)) {
      return true;
    }
  }
  return false;
}

void TaskListPopupHandler::OnShow() {
  _metaSceneData->IsTaskListShownOnEnteringMeta = true;
  _teamStorageManager->FetchTeamData();
}

// A close while nothing is showing fires no event, but still reaches the base handler.
void TaskListPopupHandler::OnClose() {
  // Told before the queue goes on, so listeners see the list closed before the next popup opens.
  if (IsShowing()) _taskData->FireTaskListClose();
  PopupHandlerViaFactory::OnClose();
}

}  // namespace tilvane::meta
