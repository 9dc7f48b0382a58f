#include "meta/flow/TaskStepManager.h"

#include "meta/flow/MetaGameStateManager.h"

namespace tilvane::meta {

void TaskStepManager::InitializeTask() { _metaGameStateManager->ChangeState(MetaSceneState::Default); }

}  // namespace tilvane::meta
