/*
 * Gives scripts one command that brings the map's wheel button up and one state section that
 * reports the wheel. Both callbacks keep a copy of the root getter and call it when they run, so
 * they can be registered before the game has started. The command changes the player's level first
 * and the button second, while the section looks up the scene's objects anew for each answer and
 * caches none of them.
 */
#include "driver/LuckyWheelDriver.h"

#include <nlohmann/json.hpp>

#include "app/composition/GameRoot.h"
#include "driver/ScriptDriver.h"
#include "live_events/screens/LuckyWheelButtonController.h"
#include "live_events/screens/LuckyWheelPopUpController.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/gui/Button.h"
#include "storage/CoreGameData.h"
#include "storage/PlayerPrefsManager.h"
#include "storage/RewardData.h"
#include "ui/kit/RewardsCanvasController.h"

namespace tilvane::driver {
namespace {

using Json = nlohmann::json;

Json WheelState(app::GameRoot* root) {
  Json state = Json::object();
  engine::Engine& engine = engine::Engine::Current();
  auto* button = engine.FindObjectOfType<live_events::LuckyWheelButtonController>(true);
  state["button"] = button != nullptr && button->gameObject().ActiveInHierarchy();
  state["free"] = button != nullptr && button->IsFree();
  state["rewards"] = engine.FindObjectOfType<ui::RewardsCanvasController>() != nullptr;
  auto* popup = engine.FindObjectOfType<live_events::LuckyWheelPopUpController>();
  if (popup == nullptr) {
    state["popup"] = nullptr;
    return state;
  }
  // Stays 0 when the game has not started or the player's reward data is not there, so a 0 in the
  // answer need not come from that data.
  int step = 0;
  if (root != nullptr && root->IsStarted())
    if (auto* prefs = root->Container().TryResolve<storage::PlayerPrefsManager>(); prefs && prefs->RewardData)
      step = prefs->RewardData->LuckyWheelLevel();
  state["popup"] = {{"step", step},
                    {"spinning", popup->IsSlowSpinning()},
                    {"stopFace", popup->IsStopFace()},
                    {"field", popup->FieldNumber()},
                    {"interactable", popup->stopButton != nullptr && popup->stopButton->interactable}};
  return state;
}

}  // namespace

void AddLuckyWheel(ScriptDriver& driver, std::function<app::GameRoot*()> root) {
  driver.RegisterCommand("luckyWheel", [root](const Json& command) -> std::optional<std::string> {
    app::GameRoot* game = root();
    if (game == nullptr || !game->IsStarted()) return "the game has not started yet";
    if (command.contains("mainLevel")) {
      // The type is tested before get<int>, so "12" as text and 12.5 are answered with the error
      // and not converted; 0 and -3 fail the second test.
      if (!command["mainLevel"].is_number_integer() || command["mainLevel"].get<int>() < 1) return "mainLevel is a level number";
      game->Container().Resolve<storage::PlayerPrefsManager>().CoreGameData->SetCurrentLevel(command["mainLevel"].get<int>());
    }
    auto* button = engine::Engine::Current().FindObjectOfType<live_events::LuckyWheelButtonController>(true);
    if (button == nullptr) return "the map has no lucky wheel button";
    // Setup runs after SetActive, so whatever it decides about showing the button stands.
    button->gameObject().SetActive(true);
    button->Setup();
    return std::nullopt;
  });
  driver.AddStateSection("luckyWheel", [root]() { return WheelState(root()); });
}

}  // namespace tilvane::driver
