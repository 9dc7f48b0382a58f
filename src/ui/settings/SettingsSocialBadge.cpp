/*
 * Decides from the saved data alone whether the badge is due, and changes nothing.
 */
#include "ui/settings/SettingsSocialBadge.h"

#include "app/config/DesignConfigs.h"
#include "storage/PlayerPrefsManager.h"
#include "storage/SettingsData.h"
#include "storage/TasksData.h"

namespace tilvane::ui {

bool ShouldShowSettingsSocialBadge(const storage::PlayerPrefsManager* prefs, const app::DesignConfigs* design) {
  if (prefs == nullptr || design == nullptr || prefs->SettingsData == nullptr || prefs->TasksData == nullptr) return false;
  // The task limit is inclusive: with a minimum of 5, task 4 keeps the badge hidden and task 5
  // shows it.
  return !prefs->SettingsData->IsSettingsSocialBadgeShown() &&
         prefs->TasksData->LastDoneTaskNumber() >= design->minimumSettingsSocialBadgeTaskNumber;
}

}  // namespace tilvane::ui
