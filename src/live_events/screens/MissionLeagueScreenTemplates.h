// The templates of the mission leagues' screens, built in code and registered under their prefab paths
// (left as they are when a template is already registered there). The map buttons, which have no prefab
// field, live under their own paths.
#pragma once

namespace tilvane::app {
struct UIPrefabs;
}

namespace tilvane::live_events {

inline constexpr const char* SquidGameButtonPath = "UI/SquidGameButton";
inline constexpr const char* NewSquidGameButtonPath = "UI/NewSquidGameButton";

void RegisterMissionLeagueScreenTemplates(const app::UIPrefabs& prefabs);

}  // namespace tilvane::live_events
