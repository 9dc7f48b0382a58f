/*
 * Passes SceneName to the engine's scene manager and finishes without awaiting anything, whatever
 * the load does later.
 */
#include "ui/kit/actions/LoadSceneAction.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Scene.h"

namespace tilvane::ui::GameActions {

async::Task<> LoadSceneAction::Act(ActParameters) {
  engine::Engine::Current().Scenes().LoadScene(SceneName);
  co_return;
}

}  // namespace tilvane::ui::GameActions
