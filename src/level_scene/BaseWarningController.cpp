/*
 * Runs a warning card from its entrance to its removal: Start hides it and begins the tweens,
 * Update counts down to SetupWarning, and CloseWarning fades it out before telling the manager.
 */
#include "level_scene/BaseWarningController.h"

#include "level_scene/WarningSystemManager.h"
#include "platform/di/Injector.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/gui/Button.h"
#include "platform/gui/CanvasGroup.h"
#include "platform/gui/WidgetTweens.h"

namespace tilvane::level {

void BaseWarningController::Inject(di::Injector& in) { in(_warningSystemManager); }

void BaseWarningController::Start() {
  // Wired here, not on creation: the template sets the parts after adding the view.
  if (button != nullptr) button->onClick.Add([this] { CloseWarning(); });
  if (canvasGroup != nullptr) canvasGroup->alpha = 0.0f;
  // Counts 3, 2, 1, 0, so SetupWarning runs in the third Update.
  _framesToSetup = SetupFrames;
  transform().SetLocalScale(engine::Vector3::Zero());
  gui::DOScale(transform(), 1.0f, ShowDuration).SetDelay(ShowDelay);
  if (canvasGroup != nullptr) gui::DOFade(*canvasGroup, 1.0f, ShowDuration).SetDelay(ShowDelay);
}

void BaseWarningController::Update() {
  if (_framesToSetup < 0) return;
  if (--_framesToSetup > 0) return;
  // Back to the idle value before the call, so the card is set up once.
  _framesToSetup = -1;
  SetupWarning();
}

void BaseWarningController::CloseWarning() {
  // Further clicks during the fade must not report the closing twice.
  if (_closing) return;
  _closing = true;
  auto done = [this] {
    // Told before Destroy, while the card it is handed still exists.
    if (_warningSystemManager != nullptr) _warningSystemManager->OnWarningClosed(this);
    engine::Destroy(gameObject());
  };
  if (canvasGroup == nullptr) {
    done();
    return;
  }
  gui::DOFade(*canvasGroup, 0.0f, CloseDuration).OnComplete(done);
}

}  // namespace tilvane::level
