#include "meta/flow/SplashState.h"

#include "meta/flow/MetaGameStateManager.h"

namespace tilvane::meta {

void SplashState::Initialize() {
  IMapSplash* splash = _splashFactory->Create();
  // The splash raises this once, as it destroys itself.
  splash->AddOnSplashFinished([this] { _metaGameStateManager->ChangeState(MetaSceneState::Default); });
}

}  // namespace tilvane::meta
