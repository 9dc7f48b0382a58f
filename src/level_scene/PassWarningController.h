// The warning card of a pass (the season pass or the reward pass): losing now costs the step this level
// would complete. It shows the next step's reward, a chest picture when that reward is a chest and the
// resource with its amount otherwise, and a bar that fills up with both of its labels at the items the
// current step takes.
#pragma once
#include "level_scene/BaseWarningController.h"

namespace tilvane::ui {
class UIHelper;
}
namespace tilvane::engine {
class Transform;
}
namespace tilvane::gui {
class Image;
class Text;
}  // namespace tilvane::gui
namespace tilvane::live_events {
class BaseSeasonPassManager;
}

namespace tilvane::level {

class PassWarningController : public BaseWarningController {
 public:
  static constexpr float BarFillDuration = 0.5f;

  explicit PassWarningController(bool isRewardPass = false) : _isRewardPass(isRewardPass) {}
  void Inject(di::Injector& in) override;

  // Set by the template.
  gui::Image* chestImage = nullptr;
  float chestsScale = 1.0f;
  gui::Image* resourceImage = nullptr;
  gui::Text* resourceAmountText = nullptr;
  gui::Text* progressText = nullptr;
  gui::Text* progressTargetText = nullptr;
  gui::Image* progressBar = nullptr;

 protected:
  void SetupWarning() override;

 private:
  bool _isRewardPass;
  live_events::BaseSeasonPassManager* _manager = nullptr;
  ui::UIHelper* _uiHelper = nullptr;
};

class SeasonPassWarningController final : public PassWarningController {
 public:
  SeasonPassWarningController() : PassWarningController(false) {}
};

class RewardPassWarningController final : public PassWarningController {
 public:
  RewardPassWarningController() : PassWarningController(true) {}
};

}  // namespace tilvane::level
