// The countdown shown beside a timed feature's icon or in its popup. The owner works out the time left and
// hands it over (usually once a second); the view never counts by itself. Under one whole day it shows a
// clock ("03:05:09", a negative time by its magnitudes); from one day on it shows the started days, one more
// than the whole days (exactly 1 day shows 2), through `remainedDaysLabel` with the count as its argument.
// The days text is written only when the count changes, and again whenever the player picks another
// language. Both texts may be one label, which then always shows. Every text field may be absent. The string tables it is given must outlive its enabled time.
// Main thread only.
#pragma once
#include <chrono>
#include <string>

#include "app/config/LocalizationEntry.h"
#include "platform/core/Event.h"
#include "platform/di/IInjectable.h"
#include "platform/engine/Component.h"

namespace tilvane::app {
class StringDatabase;
}
namespace tilvane::gui {
class Text;
}

namespace tilvane::ui {

class TimerController final : public engine::Component, public di::IInjectable {
 public:
  // The table of the timers' day labels.
  static constexpr const char* StringTable = "Popups";

  gui::Text* remainedTimeText = nullptr;
  gui::Text* remainedDaysText = nullptr;
  // A text with one argument, "{0}", the number of days.
  app::LocalizationEntry remainedDaysLabel;

  void Inject(di::Injector& in) override;

  void Setup(std::chrono::seconds remainedTime);
  // Writes `remainedDaysLabel` with the last day count into `remainedDaysText`.
  void SetupDaysText();

  int RemainedDays() const { return _remainedDays; }
  // "03:05:09" for 3 h 5 min 9 s; the magnitudes of a negative time; hours past 23 are kept as they are.
  static std::string ClockText(std::chrono::seconds time);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  std::string DaysLabel() const;

  app::StringDatabase* _stringDatabase = nullptr;
  core::Event<>::Id _localeSubscription = 0;
  int _remainedDays = 0;
};

}  // namespace tilvane::ui
