/*
 * Start and Destroy each read _ignoreFade when they run, choosing between the immediate path and
 * the base class's fades.
 */
#include "ui/kit/BlurBackgroundController.h"

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"

namespace tilvane::ui {

void BlurBackgroundController::Start() {
  if (!_ignoreFade) FadeIn();
}

void BlurBackgroundController::Destroy() {
  if (_ignoreFade) {
    engine::Destroy(gameObject());
    return;
  }
  FadeOutAndDestroy();
}

}  // namespace tilvane::ui
