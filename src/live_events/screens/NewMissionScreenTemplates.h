// The new mission's screens as templates: the HUD button, the activation and rewards popups and the reward
// card, each at its path.
#pragma once

namespace tilvane::app {
struct UIPrefabs;
}

namespace tilvane::live_events {

void RegisterNewMissionScreenTemplates(const app::UIPrefabs& prefabs);

}  // namespace tilvane::live_events
