/*
 * Shows the current day's number and star progress on a small bar, moving it from the stars last
 * shown to the stars earned. Awake either sets the bar up at once or waits for the day manager's
 * event, and SetUpSlider then does the drawing. LastStarsCount lives in the day manager and is the
 * memory of what has been shown, so changing when it is written changes whether the progress
 * animates. A second subscription rewrites the day text when the language changes.
 */
#include "meta/map/tasklist/TaskListButtonProgressBarController.h"

#include <cmath>

#include "app/config/LocalizationEntry.h"
#include "app/config/UIAnimationsConfig.h"
#include "app/text/LocalizationHelper.h"
#include "app/text/LocalizedStringTable.h"
#include "app/text/StringDatabase.h"
#include "meta/map/tasklist/TaskListProgressbarController.h"
#include "meta/map/tasks/DayManager.h"
#include "platform/gui/Slider.h"
#include "platform/gui/Text.h"
#include "platform/gui/WidgetTweens.h"
#include "platform/tween/Tweens.h"

namespace tilvane::meta {

// Replaces only the first marker: "Day {0}" with 3 gives "Day 3". A format with no marker gets the
// number appended after a space, so "Day" also gives "Day 3".
std::string FormatDayNumber(const std::string& format, int number) {
  std::string text = format;
  const std::size_t at = text.find("{0}");
  if (at == std::string::npos) return text + " " + std::to_string(number);
  return text.replace(at, 3, std::to_string(number));
}

void TaskListButtonProgressBarController::Inject(di::Injector& in) {
  in.Optional(_dayManager).Optional(_uiAnimationsConfig).Optional(_localization).Optional(_strings);
  ReadDayWord();
}

// The day's word in the selected language, where the string table has it.
void TaskListButtonProgressBarController::ReadDayWord() {
  if (_localization == nullptr) return;
  app::TableEntryReference entry;
  entry.key = "day.number";
  const std::string text = _localization->GetText(entry, app::LocalizedStringTable{"TaskList"});
  // A text without the marker is taken as no usable translation, and the word already held is
  // kept.
  if (text.find("{0}") != std::string::npos) dayLocalizeString = text;
}

void TaskListButtonProgressBarController::OnEnable() {
  // A handler id of 0 means not subscribed, so enabling twice does not add a second handler.
  if (_strings == nullptr || _localeHandler != 0) return;
  _localeHandler = _strings->OnLocaleSelected.Add([this] {
    ReadDayWord();
    WriteDayNumber();
  });
}

void TaskListButtonProgressBarController::OnDisable() {
  if (_strings != nullptr && _localeHandler != 0) _strings->OnLocaleSelected.Remove(_localeHandler);
  _localeHandler = 0;
}

void TaskListButtonProgressBarController::Awake() {
  if (_dayManager == nullptr) return;
  if (_dayManager->isInitialized) {
    SetUpSlider();
    return;
  }
  _daySetHandler = _dayManager->OnCurrentDaySet.Add([this] { SetUpSlider(); });
}

void TaskListButtonProgressBarController::OnDestroy() {
  // Repeating OnDisable does no harm, because it resets the id to 0 and then finds nothing to
  // remove.
  OnDisable();
  if (_dayManager != nullptr && _daySetHandler != 0) _dayManager->OnCurrentDaySet.Remove(_daySetHandler);
  _daySetHandler = 0;
}

void TaskListButtonProgressBarController::WriteDayNumber() {
  if (dayNumberText != nullptr && _dayManager != nullptr)
    dayNumberText->SetText(FormatDayNumber(dayLocalizeString, _dayManager->GetCurrentDayNumber()));
}

void TaskListButtonProgressBarController::SetUpSlider() {
  if (_dayManager == nullptr) return;
  WriteDayNumber();
  DayManager& days = *_dayManager;
  const int total = days.CurrentDay.totalStars;
  using Bar = TaskListProgressbarController;
  // Bar and label are first put at the old count, so the tween below has its starting point and a
  // day without new stars still shows its progress.
  if (slider != nullptr) slider->SetValue(Bar::Fraction(days.LastStarsCount, total));
  if (progressPercentage != nullptr) progressPercentage->SetText(std::to_string(Bar::Percentage(days.LastStarsCount, total)) + "%");
  // With 4 stars last shown and 7 earned the bar goes on to animate; with 7 and 7 it stops here.
  if (days.LastStarsCount >= days.DayEarnedStars) return;
  const int from = Bar::Percentage(days.LastStarsCount, total);
  const int to = Bar::Percentage(days.DayEarnedStars, total);
  // Must come after "from" is read, or the label would have no distance to count. It is written
  // before the tween runs, so another set-up call starts at the new count and does not replay the
  // animation.
  days.LastStarsCount = days.DayEarnedStars;
  const board::AnimationConfig a =
      _uiAnimationsConfig != nullptr ? _uiAnimationsConfig->taskListProgressbarUpdateAnimation : board::AnimationConfig{};
  if (slider != nullptr)
    gui::DOValue(*slider, Bar::Fraction(days.DayEarnedStars, total), a.Duration).SetDelay(a.Delay).SetEase(a.Easing);
  if (progressPercentage != nullptr) {
    gui::Text* label = progressPercentage;
    // The label counts in step with the slider, using the same duration, delay and easing. Values
    // are rounded to whole numbers, so 42.6 reads "43%".
    tween::Virtual<float>(static_cast<float>(from), static_cast<float>(to), a.Duration,
                          [label](float v) { label->SetText(std::to_string(static_cast<int>(std::lround(v))) + "%"); })
        .SetDelay(a.Delay)
        .SetEase(a.Easing)
        .SetTarget(label);
  }
}

void DayTextController::Inject(di::Injector& in) { in.Optional(_dayManager); }

void DayTextController::Start() {
  if (dayNumberText != nullptr && _dayManager != nullptr)
    dayNumberText->SetText(FormatDayNumber(dayNumberLocalizedString, _dayManager->GetCurrentDayNumber()));
}

}  // namespace tilvane::meta
