/*
 * Turns an open race popup into JSON for the driver's state answer. RaceViewState looks for the
 * popups one after another and stops at the first that is open. Both main popups go through
 * MainState, which takes the texts and bars from the widgets, so a script sees what the screen
 * shows and not the saved race. The activation and info popups give only their name.
 */
#include "driver/RaceDriver.h"

#include "driver/EventViewParts.h"

#include <string>

#include <nlohmann/json.hpp>

#include "live_events/screens/RacePopups.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/gui/Button.h"
#include "platform/gui/Slider.h"
#include "platform/gui/Text.h"
#include "ui/kit/PopupUIController.h"

namespace tilvane::driver {
namespace {

using Json = nlohmann::json;

std::string TextOf(const gui::Text* text) { return ShownText(text); }
bool Shown(const gui::Button* button) { return button && button->gameObject().ActiveInHierarchy(); }

// The score goes out as the text on the car, so a script must compare it as a string. "value" is
// the bar's position, or null for a car without a slider.
Json Car(const live_events::RacerVisualData& car) {
  return {{"name", TextOf(car.avatarDisplayName)},
          {"score", TextOf(car.scoreText)},
          {"value", car.slider ? Json(car.slider->Value()) : Json(nullptr)}};
}

Json MainState(live_events::RaceMainPopupController& popup, const char* name) {
  Json cars = Json::array();
  for (const live_events::RacerVisualData& car : popup.bots) cars.push_back(Car(car));
  Json chests = Json::array();
  // The player's chest comes first when there is one, then the rivals' chests. The list does not
  // say whose rank is whose, so without a player's chest its first entry belongs to a rival.
  if (popup.UserChest()) chests.push_back(popup.UserChest()->Rank());
  for (const live_events::RaceChestController* chest : popup.BotChests()) chests.push_back(chest->Rank());
  return {{"popup", name},
          {"cars", cars},
          {"user", Car(popup.user)},
          {"chests", chests},
          {"claimable", popup.UserChest() != nullptr && popup.UserChest()->IsClaimable()},
          {"play", Shown(popup.playButton)},
          {"startNewGame", Shown(popup.startNewGameButton)}};
}

}  // namespace

Json RaceViewState() {
  // Without an engine there are no popups to look for, so this test has to come first.
  if (!engine::Engine::HasCurrent()) return nullptr;
  if (auto* main = OpenEventPopup<live_events::KnightRaceMainPopupController>()) return MainState(*main, "knightRaceMain");
  if (auto* main = OpenEventPopup<live_events::SpaceRacePopupController>()) return MainState(*main, "spaceRaceMain");
  if (OpenEventPopup<live_events::KnightRaceActivationPopupController>()) return {{"popup", "knightRaceActivation"}};
  if (OpenEventPopup<live_events::SpaceRaceActivationPopupController>()) return {{"popup", "spaceRaceActivation"}};
  if (OpenEventPopup<live_events::KnightRaceInfoPopupController>()) return {{"popup", "knightRaceInfo"}};
  if (OpenEventPopup<live_events::SpaceRaceInfoPopupController>()) return {{"popup", "spaceRaceInfo"}};
  return nullptr;
}

}  // namespace tilvane::driver
