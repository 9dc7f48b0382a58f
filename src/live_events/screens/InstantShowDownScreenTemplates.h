// The instant showdown's map button, main popup and rules popup, built in code and registered under their paths (left
// as they are when a template is already registered there); the button has no prefab field and lives under
// its own path.
#pragma once

namespace tilvane::app {
struct UIPrefabs;
}

namespace tilvane::live_events {

inline constexpr const char* InstantShowDownButtonPath = "UI/InstantShowDownButton";

void RegisterInstantShowDownScreenTemplates(const app::UIPrefabs& prefabs);

}  // namespace tilvane::live_events
