/*
 * Builds the cover's template and runs its life as a chain of two fades. Awake starts the fade-in,
 * whose end calls OnFadedIn; that starts the delayed fade-out, whose end calls OnFadedOut, which
 * destroys the object. The configuration must be injected before Awake, which already reads it.
 */
#include "app/states/TempSplashController.h"

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/CanvasGroup.h"
#include "platform/gui/CanvasScaler.h"
#include "platform/gui/Image.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/WidgetTweens.h"
#include "platform/tween/Tweens.h"

namespace tilvane::app {

void TempSplashController::RegisterTemplate(std::string_view path) {
  if (engine::Resources::HasTemplate(path)) return;
  engine::Resources::RegisterTemplate(
      path,
      [](engine::GameObject& root) {
        root.AddComponent<gui::RectTransform>();
        root.AddComponent<gui::Canvas>().sortingOrder = 1100;
        root.AddComponent<gui::CanvasScaler>();
        auto& group = root.AddComponent<gui::CanvasGroup>();
        engine::GameObject& cover = engine::GameObject::Create("Cover", &root.transform());
        cover.AddComponent<gui::RectTransform>().StretchToParent();
        auto& image = cover.AddComponent<gui::Image>();
        image.sprite = "white";
        image.color = engine::Color{0.18f, 0.45f, 0.62f, 1};
        root.AddComponent<TempSplashController>().splashCanvasGroup = &group;
      },
      "TempSplash");
}

void TempSplashController::Awake() {
  if (transform().Parent() == nullptr) engine::DontDestroyOnLoad(gameObject());
  // With no canvas group there is nothing to fade, but both callbacks still run, in their usual
  // order, so whatever waits on them goes on.
  if (splashCanvasGroup == nullptr) {
    OnFadedIn();
    OnFadedOut();
    return;
  }
  splashCanvasGroup->alpha = 0.0f;
  gui::DOFade(*splashCanvasGroup, 1.0f, _tempSplashConfig.fadeInDuration).OnComplete([this] { OnFadedIn(); });
}

void TempSplashController::OnFadedIn() {
  if (_tempSplashConfig.onFadeInComplete) _tempSplashConfig.onFadeInComplete();
  // Also keeps the path without a group from starting a fade; there Awake calls OnFadedOut itself.
  if (splashCanvasGroup == nullptr) return;
  // The delay is the stay: with the default 0.5 for each part, onClosed runs about 1.5 seconds
  // after Awake.
  gui::DOFade(*splashCanvasGroup, 0.0f, _tempSplashConfig.fadeOutDuration)
      .SetDelay(_tempSplashConfig.stayDuration)
      .OnComplete([this] { OnFadedOut(); });
}

void TempSplashController::OnFadedOut() {
  // Runs before Destroy, while this controller and its configuration still exist.
  if (_tempSplashConfig.onClosed) _tempSplashConfig.onClosed();
  engine::Destroy(gameObject());
}

}  // namespace tilvane::app
