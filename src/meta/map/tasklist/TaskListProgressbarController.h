// The day's progress bar in the map's task list: a box per reward of the day along the bar (already open
// when its stars are reached and its task's box was opened), the bar filled to the stars last shown (never
// below MinShown) with its percentage, then, when stars were earned since, a tween to the earned stars
// (which become the last shown). After the tween (or three frames when nothing moved) the box the day
// manager offers opens through the list's body. A day of 0 stars makes no boxes, opens none and shows the
// bar at MinShown and 0%.
#pragma once
#include <vector>

#include "meta/map/tasklist/ITaskListProgressBar.h"
#include "platform/async/Task.h"
#include "platform/di/IInjectable.h"
#include "platform/di/Injector.h"
#include "platform/engine/Component.h"
#include "ui/kit/RewardBoxController.h"

namespace tilvane::app {
struct UIAnimationsConfig;
}
namespace tilvane::gui {
class Slider;
class Text;
}  // namespace tilvane::gui
namespace tilvane::storage {
class PlayerPrefsManager;
}

namespace tilvane::meta {

class DayManager;

class TaskListProgressbarController final : public engine::Component, public ITaskListProgressBar, public di::IInjectable {
 public:
  static constexpr float MinShown = 0.04f;

  // Set by the template.
  gui::Slider* slider = nullptr;
  gui::Text* progressPercentage = nullptr;
  engine::Transform* rewardBoxContainer = nullptr;
  engine::Transform* boxOpeningPosition = nullptr;

  void Inject(di::Injector& in) override;
  void CreatRewardBoxes() override;
  void SetupSlider() override;

  const std::vector<ui::RewardBoxController*>& RewardBoxes() const { return _rewardBoxes; }
  // The stars each box needs, in the boxes' order.
  const std::vector<int>& RequiredStars() const { return _requiredStars; }
  // The bar's value and whole percentage for a count of stars out of the day's.
  static float Fraction(int stars, int totalStars);
  static int Percentage(int stars, int totalStars);

 private:
  void CheckForOpeningBox();
  async::Task<> AfterFrames(int frames, bool checkBox);

  DayManager* _dayManager = nullptr;
  storage::PlayerPrefsManager* _playerPrefsManager = nullptr;
  ui::RewardBoxController::Factory* _rewardBoxFactory = nullptr;
  const app::UIAnimationsConfig* _uiAnimationsConfig = nullptr;
  std::vector<ui::RewardBoxController*> _rewardBoxes;
  std::vector<int> _requiredStars;
  async::Task<> _redraw;
  async::Task<> _boxCheck;
};

}  // namespace tilvane::meta
