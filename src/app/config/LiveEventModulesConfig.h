// The module configurations of a live event (hud button, scenario, popup, info popup, interface placement,
// leaderboard); an absent module is left out of the event.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "platform/json/JsonRecord.h"

namespace tilvane::app {

// The HUD button an event shows in one state: its picture and, when 0 or more, its position among the
// HUD's event buttons.
struct LiveEventHudButtonStateConfig {
  std::string sprite;
  int siblingIndex = -1;
};

TILVANE_JSON_RECORD(LiveEventHudButtonStateConfig) {
  f("sprite", r.sprite);
  f("siblingIndex", r.siblingIndex);
}

// The popup an event shows in one state: its text and button text (a key of the "LiveEvents" string table,
// or plain text when the key is empty) and its picture.
struct LiveEventPopupStateConfig {
  std::string text;
  std::string localizedText;
  std::string buttonText;
  std::string localizedButtonText;
  std::string sprite;
};

TILVANE_JSON_RECORD(LiveEventPopupStateConfig) {
  f("text", r.text);
  f("localizedText", r.localizedText);
  f("buttonText", r.buttonText);
  f("localizedButtonText", r.localizedButtonText);
  f("sprite", r.sprite);
}

// One module of the live-event framework: whether the event uses it and its template. The HUD-button
// module also reads the button of each state, the popup module the popup of each state; a state left out
// shows no button or popup.
struct LiveEventModuleConfig {
  bool isEnabled = false;
  std::string prefab;
  std::optional<LiveEventHudButtonStateConfig> preActiveButton;
  std::optional<LiveEventHudButtonStateConfig> readyToActivateButton;
  std::optional<LiveEventHudButtonStateConfig> activeButton;
  std::optional<LiveEventHudButtonStateConfig> postActiveButton;
  std::optional<LiveEventPopupStateConfig> preActivePopup;
  std::optional<LiveEventPopupStateConfig> readyToActivatePopup;
  std::optional<LiveEventPopupStateConfig> activePopup;
  std::optional<LiveEventPopupStateConfig> postActivePopup;
};

TILVANE_JSON_RECORD(LiveEventModuleConfig) {
  f("isEnabled", r.isEnabled);
  f("prefab", r.prefab);
  f("preActiveButton", r.preActiveButton);
  f("readyToActivateButton", r.readyToActivateButton);
  f("activeButton", r.activeButton);
  f("postActiveButton", r.postActiveButton);
  f("preActivePopup", r.preActivePopup);
  f("readyToActivatePopup", r.readyToActivatePopup);
  f("activePopup", r.activePopup);
  f("postActivePopup", r.postActivePopup);
}

struct LiveEventModulesConfig {
  std::optional<LiveEventModuleConfig> hudButton;
  std::optional<LiveEventModuleConfig> scenario;
  std::optional<LiveEventModuleConfig> popup;
  std::optional<LiveEventModuleConfig> infoPopup;
  std::optional<LiveEventModuleConfig> uiPlacement;
  std::optional<LiveEventModuleConfig> leaderboard;

  // The six modules in this order, each added even when absent (null).
  std::vector<const LiveEventModuleConfig*> GetModuleConfigs() const {
    std::vector<const LiveEventModuleConfig*> modules;
    for (const auto* module : {&hudButton, &scenario, &popup, &infoPopup, &uiPlacement, &leaderboard})
      modules.push_back(*module ? &**module : nullptr);
    return modules;
  }
};

TILVANE_JSON_RECORD(LiveEventModulesConfig) {
  f("hudButton", r.hudButton);
  f("scenario", r.scenario);
  f("popup", r.popup);
  f("infoPopup", r.infoPopup);
  f("uiPlacement", r.uiPlacement);
  f("leaderboard", r.leaderboard);
}

}  // namespace tilvane::app
