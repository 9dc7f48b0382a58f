// The social badge rule shared by the map's settings button and the settings popup's Social tab: shown while
// the Social tab has not been visited and the player has done the task that unlocks the badge.
#pragma once

namespace tilvane::storage {
class PlayerPrefsManager;
}
namespace tilvane::app {
struct DesignConfigs;
}

namespace tilvane::ui {

// False without saved data or design values.
bool ShouldShowSettingsSocialBadge(const storage::PlayerPrefsManager* prefs, const app::DesignConfigs* design);

}  // namespace tilvane::ui
