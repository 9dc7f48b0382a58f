#include "meta/flow/SplashState.h"

#include "meta/flow/MetaGameStateManager.h"

namespace tilvane::meta {

void SplashState::Initialize() {
  app::MetaSceneSplashController* splash = _splashFactory->Create();
  // The splash raises this once, as it destroys itself.
  splash->OnSplashFinished.Add([this] { _metaGameStateManager->ChangeState(MetaSceneState::Default); });
}

}  // namespace tilvane::meta
