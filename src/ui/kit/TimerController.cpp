#include "ui/kit/TimerController.h"

#include <cstdio>
#include <cstdlib>
#include <optional>

#include "app/text/StringDatabase.h"
#include "platform/di/Injector.h"
#include "platform/engine/GameObject.h"
#include "platform/gui/Text.h"

namespace tilvane::ui {

namespace {

constexpr std::int64_t SecondsPerDay = 24 * 60 * 60;

void Show(gui::Text* text, bool shown) {
  if (text != nullptr) text->gameObject().SetActive(shown);
}

std::string ReplaceArgument(std::string format, const std::string& argument) {
  for (std::size_t at = format.find("{0}"); at != std::string::npos; at = format.find("{0}", at + argument.size()))
    format.replace(at, 3, argument);
  return format;
}

}  // namespace

void TimerController::Inject(di::Injector& in) {
  in.Optional(_stringDatabase);
  // A view made and enabled before its injection listens from here.
  if (IsActiveAndEnabled()) OnEnable();
}

std::string TimerController::ClockText(std::chrono::seconds time) {
  const std::int64_t total = std::llabs(time.count());
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%02lld:%02lld:%02lld", static_cast<long long>(total / 3600),
                static_cast<long long>(total / 60 % 60), static_cast<long long>(total % 60));
  return buffer;
}

void TimerController::Setup(std::chrono::seconds remainedTime) {
  // Whole days truncate toward zero, so a negative time counts as less than one day.
  const std::int64_t days = remainedTime.count() / SecondsPerDay;
  // A view may give one label for both: it then stays shown and carries whichever text applies.
  const bool shared = remainedDaysText == remainedTimeText;
  Show(remainedDaysText, days > 0 || shared);
  if (!shared) Show(remainedTimeText, days < 1);
  if (days < 1) {
    if (remainedTimeText != nullptr) remainedTimeText->SetText(ClockText(remainedTime));
    // The clock overwrote a shared label, so the next day count is written again.
    if (shared) _remainedDays = 0;
    return;
  }
  if (_remainedDays != days + 1) {
    _remainedDays = static_cast<int>(days + 1);
    SetupDaysText();
  }
  if (remainedTimeText != nullptr && !shared) remainedTimeText->SetText("");
}

std::string TimerController::DaysLabel() const {
  if (_stringDatabase != nullptr && !remainedDaysLabel.tableEntryReference.IsEmpty())
    if (std::optional<std::string> text = _stringDatabase->GetLocalizedString(StringTable, remainedDaysLabel.tableEntryReference))
      return *text;
  return remainedDaysLabel.defaultValue.empty() ? std::string("{0}") : remainedDaysLabel.defaultValue;
}

void TimerController::SetupDaysText() {
  // A shared label showing the clock keeps it when the language changes.
  if (remainedDaysText == remainedTimeText && _remainedDays == 0) return;
  if (remainedDaysText != nullptr) remainedDaysText->SetText(ReplaceArgument(DaysLabel(), std::to_string(_remainedDays)));
}

void TimerController::OnEnable() {
  if (_stringDatabase != nullptr && _localeSubscription == 0)
    _localeSubscription = _stringDatabase->OnLocaleSelected.Add([this] { SetupDaysText(); });
}

void TimerController::OnDestroy() { OnDisable(); }

void TimerController::OnDisable() {
  if (_stringDatabase != nullptr && _localeSubscription != 0) _stringDatabase->OnLocaleSelected.Remove(_localeSubscription);
  _localeSubscription = 0;
}

}  // namespace tilvane::ui
