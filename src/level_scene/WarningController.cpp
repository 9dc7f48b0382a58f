/*
 * Fades a card in on start and, on the first close, fades it out and destroys its object; without
 * a canvas group it closes at once.
 */
#include "level_scene/WarningController.h"

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/gui/Button.h"
#include "platform/gui/CanvasGroup.h"
#include "platform/gui/WidgetTweens.h"
#include "platform/tween/TweenManager.h"

namespace tilvane::level {

void WarningController::Start() {
  if (button != nullptr) button->onClick.Add([this] { Close(); });
  if (canvasGroup == nullptr) return;
  canvasGroup->alpha = 0.0f;
  gui::DOFade(*canvasGroup, 1.0f, FadeInDuration);
}

void WarningController::Close() {
  // Set once and never reset, so repeated clicks cannot start a second fade or destroy the object
  // twice.
  if (_closing) return;
  _closing = true;
  if (canvasGroup == nullptr) {
    engine::Destroy(gameObject());
    return;
  }
  // A close during the fade-in takes over from the opacity reached.
  tween::TweenManager::Instance().KillTarget(canvasGroup);
  gui::DOFade(*canvasGroup, 0.0f, FadeOutDuration).OnComplete([this] { engine::Destroy(gameObject()); });
}

}  // namespace tilvane::level
