/*
 * Runs one calendar card through its states: set up, opened or shrunk away, and emptied. SetupCard
 * writes the label, waits out the layout, makes the box and then dresses the card as taken,
 * today's or still to come. OpenBox and MoveItemsToTarget work on that box through Box(), which is
 * null until it is made. SetupCard also stores the day that OpenBox uses to look up the rewards,
 * so it has to run first.
 */
#include "meta/flow/DayCardController.h"

#include <optional>
#include <string>
#include <utility>

#include "app/config/ShopPackages.h"
#include "app/config/UIAnimationsConfig.h"
#include "app/services/LogHelper.h"
#include "app/text/StringDatabase.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/async/Waits.h"
#include "platform/di/Injector.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/gui/Image.h"
#include "platform/gui/Text.h"
#include "platform/gui/WidgetTweens.h"
#include "storage/PlayerPrefsManager.h"
#include "storage/RewardData.h"
#include "ui/kit/SourceOrigin.h"
#include "ui/kit/UIHelper.h"

namespace tilvane::meta {

namespace {

constexpr const char* StringTable = "Popups";

std::string WithArgument(std::string format, const std::string& argument) {
  // The search resumes after the inserted argument, so an argument that held "{0}" itself could
  // not loop. "Day {0}" with "3" matches at 4, becomes "Day 3", and the next search from 5 finds
  // nothing. A format without the mark comes back unchanged.
  for (std::size_t at = format.find("{0}"); at != std::string::npos; at = format.find("{0}", at + argument.size()))
    format.replace(at, 3, argument);
  return format;
}

}  // namespace

void DayCardController::Inject(di::Injector& in) {
  in.Optional(_playerPrefsManager)
      .Optional(_packages)
      .Optional(_uiHelper)
      .Optional(_uiAnimationsConfig)
      .Optional(_rewardBoxFactory)
      .Optional(_stringDatabase);
}

int DayCardController::Today(int daysInARow) {
  // The streak counts days already taken: 0 gives day 1 and 6 gives day 7. A 7 would point past
  // the last card, so it falls back to day 1.
  if (daysInARow < 0 || daysInARow > 6) {
    app::LogHelper::WriteWarning("Daily reward: a saved streak of " + std::to_string(daysInARow) + " is outside 0 to 6; day 1 is shown");
    return 1;
  }
  return daysInARow + 1;
}

async::Task<> DayCardController::SetupCard(int day) {
  _day = day;
  if (dayText != nullptr) {
    // Three sources in rising order: a bare "{0}", the entry's default, the string table. A
    // missing translation therefore still shows the day.
    std::string format = dayLocalizedString.defaultValue.empty() ? std::string("{0}") : dayLocalizedString.defaultValue;
    if (_stringDatabase != nullptr && !dayLocalizedString.tableEntryReference.IsEmpty())
      if (std::optional<std::string> text = _stringDatabase->GetLocalizedString(StringTable, dayLocalizedString.tableEntryReference))
        format = *text;
    dayText->SetText(WithArgument(format, std::to_string(day)));
  }
  const int streak = _playerPrefsManager != nullptr && _playerPrefsManager->RewardData != nullptr
                         ? _playerPrefsManager->RewardData->DailyRewardDaysInARow()
                         : 0;
  // Worked out before the waits and kept, so a streak that changes meanwhile does not alter how
  // this card is dressed.
  const int today = Today(streak);
  // The calendar's layout settles over a few frames; the box starts where its container ends up.
  for (int frame = 0; frame < LayoutFrames; ++frame) co_await async::NextFrame();

  if (_rewardBoxFactory != nullptr && _rewardBoxFactory->CanCreate() && boxContainer != nullptr) {
    ui::RewardBoxData data;
    data.startPosition = boxContainer->Position();
    // Without a centre the target equals the start, so the box has nowhere to travel.
    data.targetPosition = centerPosition != nullptr ? centerPosition->Position() : boxContainer->Position();
    data.parent = boxContainer;
    if (_uiAnimationsConfig != nullptr) {
      data.closedScale = day == 7 ? _uiAnimationsConfig->dailyRewardBigBoxClosedScale : _uiAnimationsConfig->dailyRewardBoxClosedScale;
      data.openedScale = _uiAnimationsConfig->dailyRewardBoxOpenedScale;
    }
    // Kept as a Ref, and this assignment is what ends the wait in OpenBox.
    _rewardBoxController = engine::Ref<ui::RewardBoxController>(_rewardBoxFactory->Create(data));
  }
  if (todayText != nullptr) todayText->gameObject().SetActive(day == today);
  if (dayText != nullptr) dayText->gameObject().SetActive(day != today);
  // With a streak of 3, today is 4: cards 1 to 3 hide the box and show the icon, card 4 plays the
  // idle loop, and cards 5 to 7 match neither branch and keep their closed box.
  if (day == today) {
    if (cardSkeleton != nullptr) cardSkeleton->GetAnimationState().SetAnimation(0, "idle_closed_today", true);
  } else if (day < today) {
    if (ui::RewardBoxController* box = Box()) box->gameObject().SetActive(false);
    if (item != nullptr) item->SetActive(true);
    if (itemImage != nullptr && _uiHelper != nullptr && _packages != nullptr) {
      // Rewards are indexed from 0, so day 1 reads entry 0. An empty list leaves the sprite as it
      // was.
      const app::DailyRewardData& reward = _packages->GetDailyReward(day - 1);
      if (!reward.RewardItems.empty()) itemImage->sprite = _uiHelper->GetResourceTypeSprite(reward.RewardItems.front().ResourceType);
    }
  }
}

async::Task<> DayCardController::OpenBox(std::function<void()> callback) {
  if (dayText != nullptr) gui::DOFade(*dayText, 0.0f, TextFadeSeconds);
  if (todayText != nullptr) gui::DOFade(*todayText, 0.0f, TextFadeSeconds);
  if (cardSkeleton != nullptr) cardSkeleton->GetAnimationState().SetAnimation(0, "opening", false);
  // Opened before the card's set-up has made the box: wait for it.
  while (Box() == nullptr) co_await async::NextFrame();
  ui::RewardBoxController* box = Box();
  if (continueCanvas != nullptr) box->transform().SetParent(continueCanvas, true);
  std::vector<app::ShopItem> rewards;
  // Copied out here and captured by the lambda below, so opening the box after its move does not
  // need the card.
  if (_packages != nullptr) rewards = _packages->GetDailyReward(_day - 1).RewardItems;
  const engine::Ref<ui::RewardBoxController> boxRef(box);
  // The lambda is mutable because it moves the callback onward, so it is good for one call. The
  // Ref covers a box that is gone by the time the move ends.
  box->MoveBoxToCenter([boxRef, rewards, callback = std::move(callback)]() mutable {
    if (ui::RewardBoxController* opened = boxRef.Get()) opened->OpenBox(rewards, std::move(callback), ui::SourceOrigin::None);
  });
}

void DayCardController::FadeOut(const board::AnimationConfig& animation) {
  // Scales to zero and leaves alpha alone; the card's object stays active.
  gui::DOScale(transform(), engine::Vector3{0, 0, 0}, animation.Duration).SetDelay(animation.Delay).SetEase(animation.Easing);
}

void DayCardController::MoveItemsToTarget(std::function<void()> callback) {
  // With no box the callback runs straight away, so the caller's grant and close still happen.
  if (ui::RewardBoxController* box = Box()) box->MoveItemsToTarget(std::move(callback));
  else if (callback) callback();
}

}  // namespace tilvane::meta
