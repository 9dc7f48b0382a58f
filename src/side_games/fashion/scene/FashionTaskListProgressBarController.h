// The fashion task list's progress bar across all fashion tasks, with a gift box at each gift's task
// number. When the list opens the bar shows the progress last watched (seen + 1 parts) and, when parts were
// done since, fills to done + 1 over half the bar animation; then the seen count moves one step and the
// first reached, unclaimed gift opens through the list's body (FashionProgressBarGifts decides which). A
// list rebuilt after a claim with nothing left to fill opens the next reached gift at once, so two gifts
// reached by one task are both claimed, in order.
//
// No gifts: no boxes, and the bar still fills. Tweens and waits end with the bar.
#pragma once
#include <vector>

#include "meta/map/tasklist/ITaskListProgressBar.h"
#include "platform/async/Task.h"
#include "platform/di/IInjectable.h"
#include "platform/di/Injector.h"
#include "platform/engine/Component.h"
#include "platform/tween/Tween.h"
#include "ui/kit/RewardBoxController.h"

namespace tilvane::app {
struct FashionGameConfig;
struct UIAnimationsConfig;
}  // namespace tilvane::app
namespace tilvane::gui {
class Slider;
}
namespace tilvane::meta {
class TaskListControllerParent;
class TaskManager;
}  // namespace tilvane::meta
namespace tilvane::storage {
class PlayerPrefsManager;
}

namespace tilvane::side_games {

class FashionSceneData;

class FashionTaskListProgressBarController final : public engine::Component,
                                                   public meta::ITaskListProgressBar,
                                                   public di::IInjectable {
 public:
  // Set by the template.
  engine::Transform* boxOpeningPosition = nullptr;
  engine::Transform* rewardBoxContainer = nullptr;
  gui::Slider* slider = nullptr;
  meta::TaskListControllerParent* taskListControllerParent = nullptr;
  bool showRewardsBubbleInDownDirection = false;
  float rewardsBoxesClosedScale = 1.0f;
  bool overrideDefaultRewardsBoxesClosedScale = false;

  ~FashionTaskListProgressBarController() override;
  void Inject(di::Injector& in) override;
  void CreatRewardBoxes() override;
  void SetupSlider() override;

  const std::vector<ui::RewardBoxController*>& RewardBoxes() const { return _rewardBoxes; }

 protected:
  void OnDestroy() override;

 private:
  int GetAllTasksCount() const;
  void CheckForOpeningBox();
  void OpenBox(int index, const std::vector<app::ShopItem>& rewards);
  async::Task<> ReenableSlider();

  const app::FashionGameConfig* _config = nullptr;
  meta::TaskManager* _taskManager = nullptr;
  ui::RewardBoxController::Factory* _rewardBoxFactory = nullptr;
  const app::UIAnimationsConfig* _uiAnimationsConfig = nullptr;
  storage::PlayerPrefsManager* _prefs = nullptr;
  FashionSceneData* _sceneData = nullptr;
  std::vector<ui::RewardBoxController*> _rewardBoxes;
  tween::Tween _fill;
  async::Task<> _reenable;
};

}  // namespace tilvane::side_games
