// The fashion cash a won level earned, shown only while the fashion game runs (and never in the iOS isolate
// mode). The win handler has already added it, so the cash bar is held at the balance before the reward and
// counts up after the continue tap; the exit animation spins the cash icon into the bar and completes.
#pragma once
#include "level_scene/popups/WinCanvasRewardController.h"
#include "platform/di/IInjectable.h"

namespace tilvane::anim {
class SkeletonAnimation;
}
namespace tilvane::app {
class IsolateModeManager;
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
class CashBarController;
}

namespace tilvane::level {

class WinCanvasCashController : public WinCanvasRewardController, public di::IInjectable {
 public:
  static constexpr float BarCountDelay = 0.6f;
  static constexpr const char* TargetBoneName = "target";
  static constexpr const char* RotateAnimation = "rotate";

  void Inject(di::Injector& in) override;

  // Set by the template.
  gui::Text* amountText = nullptr;
  ui::CashBarController* cashBar = nullptr;
  anim::SkeletonAnimation* cashAnimation = nullptr;
  float animationLength = 1.0f;

  bool IsShown() const { return _isShown; }
  void PlayAnimationOnExit(std::function<void()> onComplete) override;
  void OnContinueButtonClick() override;

 protected:
  void Start() override;

 private:
  economy::LuckyBetManager* _luckyBetManager = nullptr;
  storage::PlayerPrefsManager* _playerPrefsManager = nullptr;
  int _amount = 0;
  bool _isShown = false;
  bool _isIsolated = false;
};

}  // namespace tilvane::level
