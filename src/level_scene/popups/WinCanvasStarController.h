// The star a won level earned. The win handler has already added it, so the star bar is held one below the
// balance; the continue tap counts it up once the star has flown there, and the exit animation flies the star
// to the bar on a curve, turning once and shrinking away. It never completes the popup's sequence. In the iOS
// isolate mode nothing happens.
#pragma once
#include "level_scene/popups/WinCanvasRewardController.h"
#include "platform/di/IInjectable.h"

namespace tilvane::engine {
class GameObject;
class Transform;
}  // namespace tilvane::engine
namespace tilvane::storage {
class PlayerPrefsManager;
}
namespace tilvane::ui {
class CoinBarController;
}

namespace tilvane::level {

class WinCanvasStarController : public WinCanvasRewardController, public di::IInjectable {
 public:
  // How far the flight bends away from the straight line, in world units.
  static constexpr float CurveOffset = 4.0f;
  static constexpr int CurveSamples = 3;

  void Inject(di::Injector& in) override;

  // Set by the template.
  engine::Transform* star = nullptr;
  engine::GameObject* idleEffects = nullptr;
  ui::CoinBarController* starBar = nullptr;
  float moveAnimationDuration = 0.66f;

  void PlayAnimationOnExit(std::function<void()> onComplete) override;
  void OnContinueButtonClick() override;

 protected:
  void Start() override;

 private:
  storage::PlayerPrefsManager* _playerPrefsManager = nullptr;
  bool _isIsolated = false;
};

}  // namespace tilvane::level
