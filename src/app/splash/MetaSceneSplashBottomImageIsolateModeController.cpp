/*
 * Decides once, in Start, whether its object stays: it hides the object, then either shows it
 * again for the iOS isolate mode or destroys it, so later changes of the mode are not followed.
 */
#include "app/splash/MetaSceneSplashBottomImageIsolateModeController.h"

#include "app/services/IsolateModeManager.h"
#include "platform/di/Injector.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"

namespace tilvane::app {

void MetaSceneSplashBottomImageIsolateModeController::Inject(di::Injector& in) { in(_isolateModeManager); }

void MetaSceneSplashBottomImageIsolateModeController::Start() {
  gameObject().SetActive(false);
  if (_isolateModeManager->IsIOSIsolateModeActive()) {
    gameObject().SetActive(true);
  } else {
    engine::Destroy(gameObject());
  }
}

}  // namespace tilvane::app
