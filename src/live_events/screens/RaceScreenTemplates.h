// The templates of the races' map popups and chests, twins for the knight race and the space race, built in
// code and registered under their prefab paths (left as they are when a template is already registered
// there): the track of the player and four rivals, each car riding the end of its lane's bar. The map
// buttons, which have no prefab field, live under their own paths.
#pragma once

#include "live_events/screens/IRaceMapFlow.h"
#include "platform/engine/Math.h"

namespace tilvane::app {
struct UIPrefabs;
}
namespace tilvane::engine {
class GameObject;
}

namespace tilvane::live_events {

inline constexpr const char* KnightRaceButtonPath = "UI/KnightRaceButton";
inline constexpr const char* SpaceRaceButtonPath = "UI/SpaceRaceButton";

void RegisterRaceScreenTemplates(const app::UIPrefabs& prefabs);
// A race's mini popup for the pre-level popup, hidden, as a child of `parent` at `at`.
engine::GameObject& BuildRaceMiniPopup(engine::GameObject& parent, RaceKind race, engine::Vector2 at);

}  // namespace tilvane::live_events
