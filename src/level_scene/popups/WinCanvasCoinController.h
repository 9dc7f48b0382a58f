// The coins a won level earned. The win handler has already added them, so the coin bar is held at the
// balance before the reward (the lucky bet's multiple included) and counts up to the balance after the
// continue tap; the exit animation spins the coin into the bar and completes.
#pragma once
#include <string>

#include "level_scene/popups/WinCanvasRewardController.h"
#include "platform/di/IInjectable.h"

namespace tilvane::anim {
class SkeletonAnimation;
}
namespace tilvane::economy {
class LuckyBetManager;
}
namespace tilvane::gui {
class Text;
}
namespace tilvane::storage {
class PlayerPrefsManager;
}
namespace tilvane::ui {
class CoinBarController;
}

namespace tilvane::level {

class WinCanvasCoinController : public WinCanvasRewardController, public di::IInjectable {
 public:
  static constexpr float BarCountDelay = 0.6f;
  static constexpr const char* TargetBoneName = "target";
  static constexpr const char* RotateAnimation = "rotate";

  void Inject(di::Injector& in) override;

  // Set by the template.
  gui::Text* amountText = nullptr;
  ui::CoinBarController* coinBar = nullptr;
  anim::SkeletonAnimation* coinAnimation = nullptr;
  float animationLength = 1.0f;

  int Amount() const { return _amount; }
  void PlayAnimationOnExit(std::function<void()> onComplete) override;
  void OnContinueButtonClick() override;

 protected:
  void Start() override;

 private:
  economy::LuckyBetManager* _luckyBetManager = nullptr;
  storage::PlayerPrefsManager* _playerPrefsManager = nullptr;
  int _amount = 0;
};

}  // namespace tilvane::level
