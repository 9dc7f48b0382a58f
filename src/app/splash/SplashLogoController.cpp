/*
 * Prepares the logo in Awake and leaves its growth to a later PlayEntranceAnimation call; with the
 * entrance flag set, the logo stays at scale zero until then.
 */
#include "app/splash/SplashLogoController.h"

#include "app/services/IsolateModeManager.h"
#include "platform/di/Injector.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/gui/WidgetTweens.h"

namespace tilvane::app {

void SplashLogoController::Inject(di::Injector& in) { in(_isolateModeManager); }

void SplashLogoController::Awake() {
  if (logoTransform == nullptr) return;
  // The manager must be injected before Awake runs.
  if (_isolateModeManager->IsGeneralIsolateModeActive) {
    logoTransform->gameObject().SetActive(false);
    return;
  }
  // Saved before the scale is zeroed, since the entrance animation grows back to it.
  _baseScale = logoTransform->LocalScale();
  if (hasEntranceAnimation) logoTransform->SetLocalScale({0.0f, 0.0f, 0.0f});
}

void SplashLogoController::PlayEntranceAnimation() {
  if (logoTransform == nullptr || !logoTransform->gameObject().ActiveSelf()) return;
  gui::DOScale(*logoTransform, _baseScale, logoScaleAnimation.duration)
      .SetEase(logoScaleAnimation.ease)
      .SetDelay(logoScaleAnimation.delay);
}

}  // namespace tilvane::app
