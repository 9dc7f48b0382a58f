/*
 * Drives the gift progress bar of the task list. CreatRewardBoxes makes a box per configured gift,
 * and SetupSlider then either animates new progress or opens the next gift already reached. When
 * the animation ends, CheckForOpeningBox looks for a gift to open. Both routes meet in OpenBox,
 * which uses the gift's index to find its box, so the boxes have to be created first and kept in
 * the configured order. A blocker overlay on the list is raised while the bar fills and again when
 * a box opens.
 */
#include "side_games/fashion/scene/FashionTaskListProgressBarController.h"

#include "app/config/FashionGameConfig.h"
#include "app/config/UIAnimationsConfig.h"
#include "meta/map/tasklist/TaskListControllerParent.h"
#include "meta/map/tasklist/TaskListProgressBarParent.h"
#include "meta/map/tasks/TaskManager.h"
#include "platform/async/Waits.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/Slider.h"
#include "platform/gui/WidgetTweens.h"
#include "platform/tween/Tweens.h"
#include "side_games/fashion/FashionProgressBarGifts.h"
#include "side_games/fashion/FashionSceneData.h"
#include "storage/FashionData.h"
#include "storage/PlayerPrefsManager.h"

namespace tilvane::side_games {
namespace {

constexpr float SliderReenableDelay = 0.2f;

// The bar's ends are laid out in the bar's own units before the canvas has placed anything in the world,
// so a new box is placed along the bar by those units.
void PlaceAlongBar(ui::RewardBoxController* box, const meta::TaskListProgressBarParent* bar, int index, int total) {
  // A total of zero or less is turned away here because the total is the divisor below.
  if (box == nullptr || bar == nullptr || bar->sliderStartPosition == nullptr || bar->sliderEndPosition == nullptr || total <= 0)
    return;
  auto* rect = box->gameObject().GetComponent<gui::RectTransform>();
  const auto* start = bar->sliderStartPosition->gameObject().GetComponent<gui::RectTransform>();
  const auto* end = bar->sliderEndPosition->gameObject().GetComponent<gui::RectTransform>();
  if (rect == nullptr || start == nullptr || end == nullptr) return;
  // Linear placement between the two ends: with ends at -200 and 200, index 5 of 20 gives -200 +
  // 400 * 5 / 20 = -100. The values are floats before the division, so no fraction is lost.
  const float x = start->anchoredPosition.x +
                  (end->anchoredPosition.x - start->anchoredPosition.x) * static_cast<float>(index) / static_cast<float>(total);
  rect->anchoredPosition = {x, start->anchoredPosition.y};
}

}  // namespace

FashionTaskListProgressBarController::~FashionTaskListProgressBarController() { _fill.Kill(); }

void FashionTaskListProgressBarController::Inject(di::Injector& in) {
  in(_config)(_taskManager)(_prefs)(_sceneData);
  in.Optional(_rewardBoxFactory).Optional(_uiAnimationsConfig);
}

// Stops the fill when the component is destroyed, so it no longer moves the slider; the destructor
// does the same once more.
void FashionTaskListProgressBarController::OnDestroy() { _fill.Kill(); }

int FashionTaskListProgressBarController::GetAllTasksCount() const { return _taskManager->GetAllTasksCount(); }

void FashionTaskListProgressBarController::CreatRewardBoxes() {
  // Cleared before the factory test, so without a factory the list is empty and OpenBox finds
  // nothing to open. Only the pointers are dropped; the boxes themselves are not destroyed here.
  _rewardBoxes.clear();
  if (_rewardBoxFactory == nullptr) return;
  const int total = GetAllTasksCount();
  auto* parent = gameObject().GetComponent<meta::TaskListProgressBarParent>();
  const int lastOpened = _prefs->FashionData->LastOpenedRewardBoxTaskNumber();
  for (const app::FashionProgressBarGift& gift : _config->fashionProgressBarGifts) {
    ui::RewardBoxData data;
    data.targetPosition = boxOpeningPosition != nullptr ? boxOpeningPosition->Position() : engine::Vector3{};
    const engine::Vector2 at = parent != nullptr ? parent->GetRewardBoxPosition(gift.taskNumber, total) : engine::Vector2{};
    data.startPosition = {at.x, at.y, 0.0f};
    // The closed scale is chosen in three steps: this component's own value when the override is
    // on, else the animation config's, else 1.
    const float defaultClosed = _uiAnimationsConfig != nullptr ? _uiAnimationsConfig->taskListRewardBoxClosedScale : 1.0f;
    data.closedScale = overrideDefaultRewardsBoxesClosedScale ? rewardsBoxesClosedScale : defaultClosed;
    data.openedScale = _uiAnimationsConfig != nullptr ? _uiAnimationsConfig->taskListRewardBoxOpenedScale : 1.0f;
    data.parent = rewardBoxContainer;
    data.isClickable = true;
    // Boxes up to and including the last opened task number start open. With 10 stored, gifts at
    // tasks 5 and 10 are open and one at 15 is closed.
    data.isOpened = lastOpened >= gift.taskNumber;
    data.showRewardsBubbleDownward = showRewardsBubbleInDownDirection;
    data.flipRewardsXWise = showRewardsBubbleInDownDirection;
    data.rewards = gift.rewardItems;
    ui::RewardBoxController* box = _rewardBoxFactory->Create(data);
    PlaceAlongBar(box, parent, gift.taskNumber, total);
    // A null box is stored too, so that a gift's index in the config stays its index in this list.
    _rewardBoxes.push_back(box);
  }
}

void FashionTaskListProgressBarController::SetupSlider() {
  FashionProgressBarGifts gifts(_config->fashionProgressBarGifts, *_prefs->FashionData, *_sceneData);
  const int total = GetAllTasksCount();
  // The bar is first put at its old value, so the fill below runs from there to the new one.
  if (slider != nullptr) slider->SetValue(gifts.StartValue(total));
  if (gifts.HasPendingProgress()) {
    // Raised for the length of the fill; CheckForOpeningBox lowers it when the fill ends.
    if (taskListControllerParent != nullptr) taskListControllerParent->SetBlockerOverlay(true);
    const board::AnimationConfig a =
        _uiAnimationsConfig != nullptr ? _uiAnimationsConfig->taskListProgressbarUpdateAnimation : board::AnimationConfig{};
    // The callback holds a Ref instead of a bare pointer, so it does nothing if the component is
    // gone by the time it runs.
    auto done = [alive = engine::Ref<FashionTaskListProgressBarController>(this)] {
      if (alive) alive->CheckForOpeningBox();
    };
    // The fill takes half the configured duration. With a duration of 1 and a delay of 0.2 it runs
    // for 0.5 and ends at 0.7.
    const float duration = 0.5f * a.Duration;
    if (slider != nullptr) {
      _fill = gui::DOValue(*slider, gifts.EndValue(total), duration).SetDelay(a.Delay).SetEase(a.Easing).OnComplete(done);
    } else {
      // Without a slider the same delay plus duration is waited out, so the overlay is still
      // lowered and a reached gift still opens.
      _fill = tween::DelayedCall(a.Delay + duration, done);
    }
  } else {
    // A claim rebuilt the list: a second gift the same progress reached opens now.
    gifts.OpenNextReachedGift([this](int index, const std::vector<app::ShopItem>& rewards) { OpenBox(index, rewards); });
  }
  // The slider component is off until ReenableSlider turns it on again after SliderReenableDelay;
  // SetupSlider does not wait for that.
  if (slider != nullptr) {
    slider->SetEnabled(false);
    _reenable = ReenableSlider();
  }
}

async::Task<> FashionTaskListProgressBarController::ReenableSlider() {
  co_await async::Delay(SliderReenableDelay);
  if (slider != nullptr) slider->SetEnabled(true);
}

void FashionTaskListProgressBarController::CheckForOpeningBox() {
  // Lowered before the gift check because OpenBox may raise it again; the other order would take
  // the overlay away from a box that is just opening.
  if (taskListControllerParent != nullptr) taskListControllerParent->SetBlockerOverlay(false);
  // The helper is built anew because the one in SetupSlider was local and is gone by the time the
  // fill ends.
  FashionProgressBarGifts gifts(_config->fashionProgressBarGifts, *_prefs->FashionData, *_sceneData);
  gifts.CheckForOpeningBox([this](int index, const std::vector<app::ShopItem>& rewards) { OpenBox(index, rewards); });
}

void FashionTaskListProgressBarController::OpenBox(int index, const std::vector<app::ShopItem>& rewards) {
  // An index outside the list, or no list to open the gift on, ends the call quietly. With three
  // boxes the valid indices are 0 to 2.
  if (index < 0 || index >= static_cast<int>(_rewardBoxes.size()) || taskListControllerParent == nullptr) return;
  ui::RewardBoxController* box = _rewardBoxes[static_cast<std::size_t>(index)];
  if (box == nullptr) return;
  // Raised only after the checks, so an early return cannot leave the list blocked.
  taskListControllerParent->SetBlockerOverlay(true);
  const engine::Vector3 target = boxOpeningPosition != nullptr ? boxOpeningPosition->Position() : engine::Vector3{};
  taskListControllerParent->OpenReward(*box, rewards, target);
}

}  // namespace tilvane::side_games
