/*
 * Turns three numbers read from the medal race manager at start into texts, a filled bar and a row
 * of dots. Start hides the bubble, wires the two buttons and then calls Setup, which can run again
 * with other numbers because it rebuilds the dots from nothing. Widgets are checked for null
 * before use, so a template may leave some out; without a manager the template's own texts stay.
 */
#include "live_events/screens/MedalRaceDayCounterController.h"

#include <algorithm>
#include <vector>

#include "live_events/medal_race/MedalRaceManager.h"
#include "platform/di/Injector.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/gui/Button.h"
#include "platform/gui/Image.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/Text.h"
#include "platform/text/Format.h"
#include "ui/kit/UIEventManager.h"

namespace tilvane::live_events {

void MedalRaceDayCounterController::Inject(di::Injector& in) {
  in.Optional(_medalRaceManager).Optional(_uiEventManager);
}

// The third is rounded down before it is doubled, so 8 days give 2, 4 and 8, while 2 * 8 / 3 would
// put the middle mark at 5. A total of 1 or 2 puts the first two marks at 0.
std::array<int, 3> MedalRaceDayCounterController::DayMarks(int totalDays) {
  const int third = totalDays / 3;
  return {third, 2 * third, totalDays};
}

void MedalRaceDayCounterController::Start() {
  ShowBubble(false);
  // The listeners hold a checked reference, so a press that comes after the view has gone does
  // nothing.
  const engine::Ref<MedalRaceDayCounterController> self(this);
  auto bind = [&](gui::Button* button, bool shown) {
    if (button == nullptr) return;
    auto press = [self, shown] {
      if (MedalRaceDayCounterController* view = self.Get()) view->ShowBubble(shown);
    };
    if (_uiEventManager != nullptr) _uiEventManager->SetButtonListener(button, press);
    else button->onClick.Add(press);
  };
  bind(openButton, true);
  bind(closeButton, false);
  if (_medalRaceManager != nullptr)
    Setup(_medalRaceManager->GetCurrentDayInContest(), _medalRaceManager->GetTotalContestDays(),
          _medalRaceManager->GetCurrentDayBoosterCoefficient());
}

void MedalRaceDayCounterController::ShowBubble(bool shown) {
  if (bubble != nullptr) bubble->SetActive(shown);
  if (closeButton != nullptr) closeButton->gameObject().SetActive(shown);
}

void MedalRaceDayCounterController::Setup(int currentDay, int totalDays, int coefficient) {
  if (bubbleHeader != nullptr) bubbleHeader->SetText(text::Format(bubbleHeaderLocalizedString, currentDay));
  if (bubbleDescription != nullptr) bubbleDescription->SetText(text::Format(bubbleDescriptionLocalizedString, coefficient));
  // The test keeps a total of zero or less out of the division. Day 3 of 6 fills 0.5, and a day
  // past the end stays at 1.
  if (dayBar != nullptr)
    dayBar->fillAmount = totalDays > 0 ? std::clamp(static_cast<float>(currentDay) / static_cast<float>(totalDays), 0.0f, 1.0f)
                                       : 0.0f;
  const std::array<int, 3> marks = DayMarks(totalDays);
  if (currentDayText != nullptr) currentDayText->SetText(std::to_string(currentDay));
  if (oneThirdText != nullptr) oneThirdText->SetText(std::to_string(marks[0]));
  if (twoThirdsText != nullptr) twoThirdsText->SetText(std::to_string(marks[1]));
  if (lastDayText != nullptr) lastDayText->SetText(std::to_string(marks[2]));
  if (coefficientText != nullptr) coefficientText->SetText("X" + std::to_string(coefficient));
  if (dotsContainer == nullptr) return;
  // Destroying a dot can change the container's child list, so the loop walks a copy of it.
  for (engine::Transform* dot : std::vector<engine::Transform*>(dotsContainer->Children()))
    engine::Engine::Current().DestroyImmediate(dot->gameObject());
  for (int day = 0; day < std::max(totalDays, 0); ++day) {
    engine::GameObject& dot = engine::GameObject::Create("Dot", dotsContainer);
    dot.AddComponent<gui::RectTransform>().sizeDelta = {16, 16};
    dot.AddComponent<gui::Image>().sprite = "white";
  }
}

}  // namespace tilvane::live_events
