/*
 * Adds three sections to the driver's snapshot: the settings popup, the opened links and the
 * clipboard text. They are computed anew whenever the section runs and change nothing in the game.
 */
#include "driver/SettingsDriver.h"

#include <array>

#include <nlohmann/json.hpp>

#include "driver/ScriptDriver.h"
#include "platform/device/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/gui/Button.h"
#include "platform/services/Clipboard.h"
#include "ui/settings/SettingsController.h"

namespace tilvane::driver {
namespace {

// Indexed by tab number, so the names must stay in the order of the popup's `tabs`: index 2 prints
// "GiftCode". Too few names would still compile and leave null pointers at the end.
constexpr std::array<const char*, ui::SettingsTabCount> TabNames{"Main", "Social", "GiftCode", "Account", "Referral",
                                                                 "OtherGames"};

nlohmann::json SettingsState() {
  ui::SettingsController* popup = nullptr;
  // The loop runs to the end, so the last popup found that is not being destroyed is the one
  // described.
  for (ui::SettingsController* found : engine::Engine::Current().FindObjectsOfType<ui::SettingsController>(false))
    if (!found->gameObject().IsDestroying()) popup = found;
  if (popup == nullptr) return nullptr;
  nlohmann::json tabs = nlohmann::json::array();
  for (int i = 0; i < ui::SettingsTabCount; ++i) {
    const gui::Button* button = popup->tabs[static_cast<std::size_t>(i)].button;
    // A tab without a button is left out, so a script should look tabs up by name, not by
    // position.
    if (button == nullptr) continue;
    tabs.push_back({{"name", TabNames[static_cast<std::size_t>(i)]},
                    {"path", button->gameObject().Path()},
                    {"shown", button->gameObject().ActiveInHierarchy()},
                    {"interactable", button->interactable}});
  }
  nlohmann::json state{{"openTab", TabNames[static_cast<std::size_t>(popup->OpenTab())]}, {"tabs", std::move(tabs)}};
  return state;
}

}  // namespace

void AddSettingsCommands(ScriptDriver& driver) {
  driver.AddStateSection("settings", [] { return SettingsState(); });
  driver.AddStateSection("openedUrls", [] { return nlohmann::json(device::Application::OpenedURLs()); });
  driver.AddStateSection("clipboard", [] { return nlohmann::json(services::Clipboard::Text()); });
}

}  // namespace tilvane::driver
