/*
 * Hands the name to the engine's scene list and finishes without awaiting the load's outcome.
 */
#include "board_view/actions/LoadSceneAction.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Scene.h"

namespace tilvane::board_view::GameActions {

async::Task<> LoadSceneAction::Act(ActParameters) {
  engine::Engine::Current().Scenes().LoadScene(SceneName);
  co_return;
}

}  // namespace tilvane::board_view::GameActions
