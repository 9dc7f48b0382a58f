/*
 * Runs the three-booster choice: Start wires the buttons, writes the numbers and preselects the
 * first booster, and a later press goes through the same Select. Select keeps the highlight, the
 * manager's booster and the two labels in step. The injected services are optional, so a missing
 * one leaves out its share of the view and the rest still works.
 */
#include "live_events/screens/MedalRacePreLevelController.h"

#include "app/config/MedalRaceConfig.h"
#include "app/services/CoreMetaData.h"
#include "live_events/medal_race/MedalRaceManager.h"
#include "platform/di/Injector.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/gui/Button.h"
#include "platform/gui/Text.h"
#include "ui/kit/UIEventManager.h"

namespace tilvane::live_events {

void MedalRacePreLevelController::Inject(di::Injector& in) {
  in.Optional(_medalRaceManager).Optional(_config).Optional(_coreMetaData).Optional(_uiEventManager);
}

// Maps a view index to its config field. Null without a config or for an index outside 0 to 2, so
// callers check the result.
const app::MedalRaceBooster* MedalRacePreLevelController::Booster(int index) const {
  if (_config == nullptr) return nullptr;
  switch (index) {
    case 0: return &_config->firstBooster;
    case 1: return &_config->secondBooster;
    case 2: return &_config->thirdBooster;
    default: return nullptr;
  }
}

void MedalRacePreLevelController::Start() {
  const engine::Ref<MedalRacePreLevelController> self(this);
  for (int i = 0; i < static_cast<int>(boosters.size()); ++i) {
    gui::Button* button = boosters[static_cast<std::size_t>(i)].button;
    if (button == nullptr) continue;
    // Captures `i` by value, so a button keeps its own index after the loop, and a Ref instead of
    // `this`, so a press that finds the view gone does nothing.
    auto press = [self, i] {
      if (MedalRacePreLevelController* view = self.Get()) view->Select(i);
    };
    if (_uiEventManager != nullptr) _uiEventManager->SetButtonListener(button, press);
    else button->onClick.Add(press);
  }
  ShowBoosters(_medalRaceManager != nullptr ? _medalRaceManager->GetCurrentDayBoosterCoefficient() : 1);
  Select(0);
}

void MedalRacePreLevelController::ShowBoosters(int coefficient) {
  for (std::size_t i = 0; i < boosters.size(); ++i) {
    const app::MedalRaceBooster* booster = Booster(static_cast<int>(i));
    // A day coefficient of 2 and a base of 2 give "4" and "4x". Without a config the base counts
    // as 1.
    const int number = coefficient * (booster != nullptr ? booster->baseCoefficient : 1);
    BoosterView& view = boosters[i];
    for (gui::Text* text : view.domesticTexts)
      if (text != nullptr) text->SetText(std::to_string(number));
    for (gui::Text* text : view.foreignTexts)
      if (text != nullptr) text->SetText(std::to_string(number) + "x");
    // A first booster worth nothing extra reads as the plain level.
    const bool normal = i == 0 && number == 1;
    // Both states are written on each call, so going from coefficient 1 to 2 brings a first
    // booster's numbers back.
    for (gui::Text* text : view.domesticTexts)
      if (text != nullptr) text->gameObject().SetActive(!normal);
    for (gui::Text* text : view.foreignTexts)
      if (text != nullptr) text->gameObject().SetActive(!normal);
    for (engine::GameObject* object : view.staticTexts)
      if (object != nullptr) object->SetActive(!normal);
    for (engine::GameObject* object : view.normalTexts)
      if (object != nullptr) object->SetActive(normal);
  }
}

void MedalRacePreLevelController::Select(int booster) {
  if (booster < 0 || booster >= static_cast<int>(boosters.size())) return;
  _selected = booster;
  for (std::size_t i = 0; i < boosters.size(); ++i) {
    const bool chosen = static_cast<int>(i) == booster;
    if (boosters[i].selected != nullptr) boosters[i].selected->SetActive(chosen);
    if (boosters[i].notSelected != nullptr) boosters[i].notSelected->SetActive(!chosen);
  }
  // Comes before the labels below, because they read their values back from the manager and the
  // meta data, not from `chosen`.
  if (const app::MedalRaceBooster* chosen = Booster(booster); chosen != nullptr && _medalRaceManager != nullptr)
    _medalRaceManager->SelectBooster(*chosen);
  if (ticketLabel != nullptr && _medalRaceManager != nullptr)
    ticketLabel->SetText(std::to_string(_medalRaceManager->CalculateMedalRaceTickets(levelDifficulty, false, true)));
  if (priceText != nullptr && _coreMetaData != nullptr) priceText->SetText(std::to_string(_coreMetaData->SelectedBoosterCoinPrice));
}

}  // namespace tilvane::live_events
