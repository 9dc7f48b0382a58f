// The small copy of the day's progress bar on the map's task list button, with the day's number: set up
// when the day manager has worked the day out (at once when it has), filled to the stars last shown and
// tweened to the earned stars as the list's own bar does, without its boxes. The day text follows the
// language while the bar is shown.
#pragma once
#include <cstdint>
#include <string>

#include "platform/di/IInjectable.h"
#include "platform/di/Injector.h"
#include "platform/engine/Component.h"

namespace tilvane::app {
class LocalizationHelper;
class StringDatabase;
struct UIAnimationsConfig;
}
namespace tilvane::gui {
class Slider;
class Text;
}  // namespace tilvane::gui

namespace tilvane::meta {

class DayManager;

class TaskListButtonProgressBarController final : public engine::Component, public di::IInjectable {
 public:
  // Set by the template.
  gui::Slider* slider = nullptr;
  gui::Text* progressPercentage = nullptr;
  gui::Text* dayNumberText = nullptr;
  std::string dayLocalizeString = "Day {0}";

  void Inject(di::Injector& in) override;
  void SetUpSlider();
  void WriteDayNumber();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void ReadDayWord();

  DayManager* _dayManager = nullptr;
  app::LocalizationHelper* _localization = nullptr;
  app::StringDatabase* _strings = nullptr;
  std::uint64_t _localeHandler = 0;
  const app::UIAnimationsConfig* _uiAnimationsConfig = nullptr;
  std::uint64_t _daySetHandler = 0;
};

// A text elsewhere on the map with the current day's number, written once when it starts.
class DayTextController final : public engine::Component, public di::IInjectable {
 public:
  gui::Text* dayNumberText = nullptr;
  std::string dayNumberLocalizedString = "Day {0}";

  void Inject(di::Injector& in) override;

 protected:
  void Start() override;

 private:
  DayManager* _dayManager = nullptr;
};

// "{0}" of `format` replaced by `number`.
std::string FormatDayNumber(const std::string& format, int number);

}  // namespace tilvane::meta
