// The new mission's warning card: losing now costs the reward this level would reach. It shows the
// mission's main target, the seen step's reward, a bar that fills up with both labels at the step's total
// score, and the description with the mission's title as {0}.
#pragma once
#include <string>

#include "level_scene/BaseWarningController.h"

namespace tilvane::ui {
class UIHelper;
}
namespace tilvane::gui {
class Image;
class Text;
}  // namespace tilvane::gui
namespace tilvane::live_events {
class NewMissionManager;
}

namespace tilvane::level {

class NewMissionWarningController final : public BaseWarningController {
 public:
  static constexpr float BarFillDuration = 0.5f;
  static constexpr float TargetScale = 0.9f;

  void Inject(di::Injector& in) override;

  // Set by the template.
  gui::Image* targetImage = nullptr;
  gui::Image* rewardImage = nullptr;
  gui::Text* rewardAmountText = nullptr;
  gui::Text* progressText = nullptr;
  gui::Text* progressTargetText = nullptr;
  gui::Image* progressBar = nullptr;
  gui::Text* descriptionText = nullptr;
  std::string descriptionLocalizedString = "Win this level to reach the reward of {0}!";

 protected:
  void SetupWarning() override;

 private:
  live_events::NewMissionManager* _manager = nullptr;
  ui::UIHelper* _uiHelper = nullptr;
};

}  // namespace tilvane::level
