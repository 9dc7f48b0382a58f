// Animation settings of popups, buttons, task lists and rewards.
#pragma once
#include <string>
#include <type_traits>

#include "board/model/data/AnimationConfig.h"
#include "platform/json/JsonRecord.h"

namespace tilvane::app {

// Typing of dialog texts: stepSize more characters every waitTime seconds.
struct WritingTextParameters {
  // Must stay positive, since a step of 0 would never reach the end of the text.
  int stepSize = 1;
  // With the defaults, a 30-character text takes 30 steps of 0.03 seconds, about 0.9 seconds. Zero
  // is accepted.
  float waitTime = 0.03f;
};

TILVANE_JSON_RECORD(WritingTextParameters) {
  f("stepSize", r.stepSize, json::Check::Positive);
  f("waitTime", r.waitTime, json::Check::NonNegative);
}

// Mixes tween settings with plain scales and delays. The member's type decides what CheckRecord
// does with it: AnimationConfig members have their duration tested, the others pass through that
// check untouched.
struct UIAnimationsConfig {
  board::AnimationConfig OnButtonClickAnimation;
  board::AnimationConfig ButtonBlinkAnimation;
  board::AnimationConfig PopupEnter;
  board::AnimationConfig PopupExit;
  board::AnimationConfig LoadingEntranceAnimation;
  board::AnimationConfig BlurFadeAnimation;
  board::AnimationConfig MetaHUDMoveOutAnimation;
  board::AnimationConfig CoinHintAnimation;
  board::AnimationConfig textNumberAnimation;
  board::AnimationConfig DailyRewardCardFadeOutAnimation;
  float dailyRewardBoxClosedScale = 0.0f;
  float dailyRewardBigBoxClosedScale = 0.0f;
  float dailyRewardBoxOpenedScale = 0.0f;
  board::AnimationConfig blackScreenEntranceAnimation;
  float taskListUpdateDelay = 0.0f;
  float taskListUpdateDelay2 = 0.0f;
  board::AnimationConfig taskListEntityUpdateAnimation;
  board::AnimationConfig taskListProgressbarUpdateAnimation;
  board::AnimationConfig taskListRewardCanvasAnimation;
  float taskListRewardBoxOpenedScale = 0.0f;
  float taskListRewardBoxClosedScale = 0.0f;
  float taskListRewardBoxItemBadgeScale = 0.0f;
  board::AnimationConfig newTaskCardAnimation;
  board::AnimationConfig taskButtonStarAnimation;
  board::AnimationConfig rewardBoxMoveAnimation;
  board::AnimationConfig rewardBoxBadgeMoveAnimation;
  board::AnimationConfig rewardItemMoveToTargetAnimation;
  float rewardBoxBadgeCreationDelay = 0.0f;
  WritingTextParameters dialogTextWritingParameters;
  board::AnimationConfig popupFadingConfig;
};

// This list is walked by the JSON layer and again by CheckRecord, which passes a const record and
// its own callback. A new animation listed here gets the duration check with no further edit; a
// member left out is neither visited nor checked.
TILVANE_JSON_RECORD(UIAnimationsConfig) {
  f("OnButtonClickAnimation", r.OnButtonClickAnimation);
  f("ButtonBlinkAnimation", r.ButtonBlinkAnimation);
  f("PopupEnter", r.PopupEnter);
  f("PopupExit", r.PopupExit);
  f("LoadingEntranceAnimation", r.LoadingEntranceAnimation);
  f("BlurFadeAnimation", r.BlurFadeAnimation);
  f("MetaHUDMoveOutAnimation", r.MetaHUDMoveOutAnimation);
  f("CoinHintAnimation", r.CoinHintAnimation);
  f("textNumberAnimation", r.textNumberAnimation);
  f("DailyRewardCardFadeOutAnimation", r.DailyRewardCardFadeOutAnimation);
  f("dailyRewardBoxClosedScale", r.dailyRewardBoxClosedScale);
  f("dailyRewardBigBoxClosedScale", r.dailyRewardBigBoxClosedScale);
  f("dailyRewardBoxOpenedScale", r.dailyRewardBoxOpenedScale);
  f("blackScreenEntranceAnimation", r.blackScreenEntranceAnimation);
  f("taskListUpdateDelay", r.taskListUpdateDelay);
  f("taskListUpdateDelay2", r.taskListUpdateDelay2);
  f("taskListEntityUpdateAnimation", r.taskListEntityUpdateAnimation);
  f("taskListProgressbarUpdateAnimation", r.taskListProgressbarUpdateAnimation);
  f("taskListRewardCanvasAnimation", r.taskListRewardCanvasAnimation);
  f("taskListRewardBoxOpenedScale", r.taskListRewardBoxOpenedScale);
  f("taskListRewardBoxClosedScale", r.taskListRewardBoxClosedScale);
  f("taskListRewardBoxItemBadgeScale", r.taskListRewardBoxItemBadgeScale);
  f("newTaskCardAnimation", r.newTaskCardAnimation);
  f("taskButtonStarAnimation", r.taskButtonStarAnimation);
  f("rewardBoxMoveAnimation", r.rewardBoxMoveAnimation);
  f("rewardBoxBadgeMoveAnimation", r.rewardBoxBadgeMoveAnimation);
  f("rewardItemMoveToTargetAnimation", r.rewardItemMoveToTargetAnimation);
  // The range check travels as a third argument. The callback in CheckRecord accepts and ignores
  // it, so that pass does not test this delay.
  f("rewardBoxBadgeCreationDelay", r.rewardBoxBadgeCreationDelay, json::Check::NonNegative);
  f("dialogTextWritingParameters", r.dialogTextWritingParameters);
  f("popupFadingConfig", r.popupFadingConfig);
}

// A negative duration is an authoring fault: the tween would end before it starts.
template <class Reader>
void CheckRecord(Reader& reader, const UIAnimationsConfig& config) {
  // Stands in for the visitor's f. The trailing auto... lets the same callback take entries with
  // or without a range check, and the generic value lets it take floats, nested records and
  // animations alike.
  auto check = [&reader](const char* name, const auto& value, auto...) {
    // The parameter is a const reference, so its type must be stripped before the comparison;
    // otherwise nothing would match and no duration would be tested. The branch has to be if
    // constexpr, because a float has no Duration and an ordinary if would not compile.
    if constexpr (std::is_same_v<std::remove_cvref_t<decltype(value)>, board::AnimationConfig>) {
      // Zero passes as an instant animation. A Duration of -1 in PopupEnter is reported at
      // PopupEnter.Duration, built from the same key the visitor uses.
      if (value.Duration < 0) reader.FailAt(std::string(name) + ".Duration", "negative duration");
    }
  };
  // Calls the visitor defined by the record macro above, so the animations are not listed a second
  // time here.
  VisitUIAnimationsConfig(check, config);
}

}  // namespace tilvane::app
