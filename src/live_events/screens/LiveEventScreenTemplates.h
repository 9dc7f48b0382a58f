// The templates of the live events' popups, built in code and registered under their prefab paths (left as
// they are when a template is already registered there).
#pragma once

namespace tilvane::app {
struct UIPrefabs;
}

namespace tilvane::live_events {

void RegisterLiveEventScreenTemplates(const app::UIPrefabs& prefabs);

}  // namespace tilvane::live_events
