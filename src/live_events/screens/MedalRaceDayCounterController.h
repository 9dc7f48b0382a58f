// The medal race's day counter: a bar of the contest's days with the current one, marks at the last day and
// at a third and two thirds of the days (whole-number division before the doubling: 7 days mark 7, 2 and
// 4), the day's ticket coefficient as "X2", one dot per day, and a bubble that the open button shows and the
// close button hides again. Its texts are the medal race manager's day and coefficient when it starts.
#pragma once
#include <array>
#include <string>

#include "platform/di/IInjectable.h"
#include "platform/engine/Component.h"

namespace tilvane::engine {
class GameObject;
class Transform;
}  // namespace tilvane::engine
namespace tilvane::gui {
class Button;
class Image;
class Text;
}  // namespace tilvane::gui
namespace tilvane::ui {
class UIEventManager;
}

namespace tilvane::live_events {

class MedalRaceManager;

class MedalRaceDayCounterController final : public engine::Component, public di::IInjectable {
 public:
  void Inject(di::Injector& in) override;

  // Set by the template.
  engine::GameObject* bubble = nullptr;
  gui::Button* openButton = nullptr;
  gui::Button* closeButton = nullptr;
  gui::Text* bubbleHeader = nullptr;
  gui::Text* bubbleDescription = nullptr;
  // "{0}": the current day; the day's coefficient.
  std::string bubbleHeaderLocalizedString = "Day {0}";
  std::string bubbleDescriptionLocalizedString = "Tickets x{0} today";
  gui::Image* dayBar = nullptr;
  gui::Text* currentDayText = nullptr;
  gui::Text* lastDayText = nullptr;
  gui::Text* oneThirdText = nullptr;
  gui::Text* twoThirdsText = nullptr;
  gui::Text* coefficientText = nullptr;
  engine::Transform* dotsContainer = nullptr;

  // The marks at a third, two thirds and the end of `totalDays`.
  static std::array<int, 3> DayMarks(int totalDays);
  void Setup(int currentDay, int totalDays, int coefficient);
  void ShowBubble(bool shown);

 protected:
  void Start() override;

 private:
  MedalRaceManager* _medalRaceManager = nullptr;
  ui::UIEventManager* _uiEventManager = nullptr;
};

}  // namespace tilvane::live_events
