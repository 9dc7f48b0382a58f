// The templates of the medal race's screens, built in code and registered under their prefab paths (left as
// they are when a template is already registered there): the main popup (with the day counter), the
// pre-activation, activation, paid start, info and restart popups, the hint bubble and the map button (which
// has no prefab field and lives under its own path). The booster choice of the medal-race pre-level popups is
// built into those popups by BuildMedalRacePreLevel.
#pragma once
#include "app/config/LevelDifficulty.h"

namespace tilvane::app {
struct UIPrefabs;
}
namespace tilvane::engine {
class GameObject;
}

namespace tilvane::live_events {

class MedalRacePreLevelController;

inline constexpr const char* MedalRaceButtonPath = "UI/MedalRaceButton";

void RegisterMedalRaceScreenTemplates(const app::UIPrefabs& prefabs);
// The three boosters, the ticket label and the price under the power-ups of a medal-race pre-level popup.
MedalRacePreLevelController& BuildMedalRacePreLevel(engine::GameObject& content, app::LevelDifficulty difficulty);

}  // namespace tilvane::live_events
