/*
 * Shows the day's stars as a bar with reward boxes along it and hands a due box to the list's body
 * for opening. CreatRewardBoxes has to run before SetupSlider, because the check that ends the
 * slider's setup looks the box up in the list made there. The day manager holds the shared state:
 * the stars last shown, the stars earned and the number of the box to open.
 */
#include "meta/map/tasklist/TaskListProgressbarController.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "app/config/UIAnimationsConfig.h"
#include "meta/map/tasklist/TaskListControllerParent.h"
#include "meta/map/tasklist/TaskListProgressBarParent.h"
#include "meta/map/tasks/DayManager.h"
#include "platform/async/Waits.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/gui/Slider.h"
#include "platform/gui/Text.h"
#include "platform/gui/WidgetTweens.h"
#include "platform/tween/Tweens.h"
#include "storage/PlayerPrefsManager.h"
#include "storage/TasksData.h"

namespace tilvane::meta {

void TaskListProgressbarController::Inject(di::Injector& in) {
  in(_dayManager);
  in.Optional(_playerPrefsManager).Optional(_rewardBoxFactory).Optional(_uiAnimationsConfig);
}

// Clamped at both ends: 0 of 20 stars gives 0.04, and 25 of 20 gives 1. The guard on the total
// avoids a division by zero.
float TaskListProgressbarController::Fraction(int stars, int totalStars) {
  if (totalStars < 1) return MinShown;
  return std::clamp(static_cast<float>(stars) / static_cast<float>(totalStars), MinShown, 1.0f);
}

// Cuts the fraction off and doesn't clamp: 2 of 3 stars is 66, and an empty day reads 0 while the
// bar still shows MinShown.
int TaskListProgressbarController::Percentage(int stars, int totalStars) {
  if (totalStars < 1) return 0;
  return static_cast<int>(static_cast<float>(stars) / static_cast<float>(totalStars) * 100.0f);
}

void TaskListProgressbarController::CreatRewardBoxes() {
  const Day& day = _dayManager->CurrentDay;
  if (day.totalStars == 0 || _rewardBoxFactory == nullptr) return;
  // Both lists are emptied and filled together, in the order of the day's rewards, so one index
  // means the same reward in all three. CheckForOpeningBox relies on that.
  _rewardBoxes.clear();
  _requiredStars.clear();
  const DayRewards* rewards = _dayManager->GetDayRewards();
  if (rewards == nullptr) return;
  auto* parent = gameObject().GetComponent<TaskListProgressBarParent>();
  const int lastOpened =
      _playerPrefsManager != nullptr && _playerPrefsManager->TasksData ? _playerPrefsManager->TasksData->LastOpenedRewardBoxTaskNumber() : 0;
  for (const DayReward& reward : rewards->dayRewards) {
    ui::RewardBoxData data;
    data.targetPosition = boxOpeningPosition != nullptr ? boxOpeningPosition->Position() : engine::Vector3{};
    const engine::Vector2 at = parent != nullptr ? parent->GetRewardBoxPosition(reward.requiredStars, day.totalStars)
                                                 : engine::Vector2{};
    data.startPosition = {at.x, at.y, 0.0f};
    data.parent = rewardBoxContainer;
    if (_uiAnimationsConfig != nullptr) {
      data.closedScale = _uiAnimationsConfig->taskListRewardBoxClosedScale;
      data.openedScale = _uiAnimationsConfig->taskListRewardBoxOpenedScale;
    }
    // Reaching the stars isn't enough. A box that needs 5 stars for task 3 stays closed with 6
    // earned while the last opened task number is 2.
    data.isOpened = _dayManager->DayEarnedStars >= reward.requiredStars && lastOpened >= reward.taskNumber;
    data.isClickable = true;
    data.rewards = reward.rewardItems;
    _rewardBoxes.push_back(_rewardBoxFactory->Create(data));
    _requiredStars.push_back(reward.requiredStars);
  }
}

void TaskListProgressbarController::SetupSlider() {
  DayManager& days = *_dayManager;
  const int total = days.CurrentDay.totalStars;
  if (slider != nullptr) slider->SetValue(Fraction(days.LastStarsCount, total));
  if (progressPercentage != nullptr) progressPercentage->SetText(std::to_string(Percentage(days.LastStarsCount, total)) + "%");
  // The overlay goes up before the bar starts to move, so the list is already blocked when the
  // box's turn comes.
  if (days.RewardBoxToOpen > 0)
    if (auto* body = gameObject().GetComponentInParent<TaskListControllerParent>()) body->SetBlockerOverlay(true);

  if (days.LastStarsCount < days.DayEarnedStars) {
    // Both ends are read before LastStarsCount is overwritten; afterwards they would be equal.
    // With 4 stars shown, 6 earned and 8 in the day, the label runs from 50 to 75. Storing the new
    // count now means the next opening won't replay the tween.
    const int from = Percentage(days.LastStarsCount, total);
    const int to = Percentage(days.DayEarnedStars, total);
    days.LastStarsCount = days.DayEarnedStars;
    const board::AnimationConfig a =
        _uiAnimationsConfig != nullptr ? _uiAnimationsConfig->taskListProgressbarUpdateAnimation : board::AnimationConfig{};
    if (progressPercentage != nullptr) {
      gui::Text* label = progressPercentage;
      tween::Virtual<float>(static_cast<float>(from), static_cast<float>(to), a.Duration,
                            [label](float v) { label->SetText(std::to_string(static_cast<int>(std::lround(v))) + "%"); })
          .SetDelay(a.Delay)
          .SetEase(a.Easing)
          .SetTarget(label);
    }
    auto check = [alive = engine::Ref<TaskListProgressbarController>(this)] {
      if (alive) alive->CheckForOpeningBox();
    };
    // The box check waits for the bar to arrive. Without a slider a plain delay of the same total
    // length takes its place.
    if (slider != nullptr)
      gui::DOValue(*slider, Fraction(days.DayEarnedStars, total), a.Duration).SetDelay(a.Delay).SetEase(a.Easing).OnComplete(check);
    else
      tween::DelayedCall(a.Delay + a.Duration, check).SetTarget(this);
  } else {
    _boxCheck = AfterFrames(3, true);
  }
  // Held in its own field beside _boxCheck, as both waits can be running at once.
  _redraw = AfterFrames(1, false);
}

async::Task<> TaskListProgressbarController::AfterFrames(int frames, bool checkBox) {
  co_await async::DelayFrames(frames);
  if (checkBox) {
    CheckForOpeningBox();
  } else if (slider != nullptr) {
    slider->SetEnabled(false);
    slider->SetEnabled(true);
  }
}

void TaskListProgressbarController::CheckForOpeningBox() {
  DayManager& days = *_dayManager;
  // RewardBoxToOpen counts from 1, and 0 means no box is due: 2 picks index 1.
  const int index = days.RewardBoxToOpen - 1;
  if (index < 0 || days.CurrentDay.totalStars == 0) return;
  const DayRewards* rewards = days.GetDayRewards();
  // The boxes are checked as well as the rewards, because without a box factory the list stays
  // empty even on a day with rewards.
  if (rewards == nullptr || index >= static_cast<int>(rewards->dayRewards.size()) ||
      index >= static_cast<int>(_rewardBoxes.size()))
    return;
  auto* body = gameObject().GetComponentInParent<TaskListControllerParent>();
  if (body == nullptr) return;
  const engine::Vector3 target = boxOpeningPosition != nullptr ? boxOpeningPosition->Position() : engine::Vector3{};
  body->OpenReward(*_rewardBoxes[static_cast<std::size_t>(index)], rewards->dayRewards[static_cast<std::size_t>(index)].rewardItems,
                   target);
}

}  // namespace tilvane::meta
