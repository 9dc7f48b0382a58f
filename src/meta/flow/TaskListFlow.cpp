/*
 * Forwards the task list's requests to the map scene's managers and keeps no state of its own.
 * Inject must run before the other methods, as they use the required pointers directly.
 */
#include "meta/flow/TaskListFlow.h"

#include "meta/flow/MetaGameStateManager.h"
#include "meta/flow/MetaSceneData.h"
#include "meta/flow/PopupManager.h"
#include "meta/flow/TaskListPopupHandler.h"
#include "meta/flow/TutorialManager.h"
#include "platform/di/Injector.h"

namespace tilvane::meta {

void TaskListFlow::Inject(di::Injector& in) {
  in(_popupManager)(_metaGameStateManager)(_metaSceneData);
  in.Optional(_tutorialManager);
}

void TaskListFlow::ShowTaskList() { _popupManager->ShowPopup<TaskListPopupHandler>(); }

void TaskListFlow::PlayLevel() {
  // Cleared before the state changes, so whatever ChangeState runs already reads the flag as
  // false.
  _metaSceneData->ShouldShowPlayButtonTutorial = false;
  _metaGameStateManager->ChangeState(MetaSceneState::LevelStatus);
}

bool TaskListFlow::HasDoTaskButtonTutorial() { return _tutorialManager != nullptr && _tutorialManager->HasDoTaskButtonTutorial(); }

void TaskListFlow::StartDoTaskButtonTutorial() {
  if (_tutorialManager != nullptr) _tutorialManager->StartDoTaskButtonTutorial();
}

void TaskListFlow::OnTaskListEntitiesUpdated() { _metaSceneData->InvokeOnTaskListEntitiesUpdated(); }

}  // namespace tilvane::meta
