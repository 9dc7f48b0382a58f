// The prize in box's map button and game popup, built in code and registered under their paths (left as
// they are when a template is already registered there).
#pragma once

namespace tilvane::app {
struct UIPrefabs;
}

namespace tilvane::live_events {

void RegisterPrizeInBoxScreenTemplates(const app::UIPrefabs& prefabs);

}  // namespace tilvane::live_events
