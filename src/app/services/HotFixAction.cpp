/*
 * Gates a repair behind the saved list of done ids, the build's version range and the derived
 * class's own check, then performs it and saves its id. Inject or Use must have set both pointers
 * first.
 */
#include "app/services/HotFixAction.h"

#include <algorithm>

#include "app/config/BuildConfigs.h"
#include "app/services/IHotFixPlayerData.h"
#include "platform/di/Injector.h"

namespace tilvane::app {

void HotFixAction::Inject(di::Injector& in) { in(_playerPrefsManager)(_buildConfigs); }

void HotFixAction::Use(IHotFixPlayerData& playerData, const BuildConfigs& buildConfigs) {
  _playerPrefsManager = &playerData;
  _buildConfigs = &buildConfigs;
}

void HotFixAction::CheckConditionAndPerformAction() {
  if (!HasGeneralCondition() || !HasActionCondition()) return;
  PerformAction();
  SaveActionId();
}

bool HotFixAction::HasGeneralCondition() const {
  const auto& done = _playerPrefsManager->DoneHotFixActions();
  // Ids must differ between fixes, since one that shares a recorded id counts as done and is
  // skipped.
  if (std::find(done.begin(), done.end(), ActionId()) != done.end()) return false;
  const int versionCode = _buildConfigs->versionCode;
  return versionCode >= MinVersionCode() && versionCode <= MaxVersionCode();
}

void HotFixAction::SaveActionId() { _playerPrefsManager->AddHotFixActionDoneId(ActionId()); }

}  // namespace tilvane::app
