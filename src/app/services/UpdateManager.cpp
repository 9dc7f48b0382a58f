/*
 * Weighs the build's version code against announced versions to set the update flags, choose the
 * kind of prompt and open the store page. CheckUpdateState runs at start and after each stored
 * record, and leaves its result in the shared ProjectData. The version queries take their limits
 * as arguments, while ShowUpdatePrompt reads its limit from the data store.
 */
#include "app/services/UpdateManager.h"

#include "app/config/BuildConfigs.h"
#include "app/services/LogHelper.h"
#include "app/services/IStorePages.h"
#include "app/services/IUpdateDataStore.h"
#include "app/services/ProjectData.h"
#include "platform/device/Application.h"

namespace tilvane::app {

void UpdateManager::Inject(di::Injector& in) {
  in(_projectData)(_buildConfigs)(_updateDataStore);
  in.Optional(_updatePrompt).Optional(_storePages);
}

void UpdateManager::Initialize() { CheckUpdateState(); }

void UpdateManager::CheckUpdateState() {
  const int versionCode = _buildConfigs->versionCode;
  const int newest = _updateDataStore->NewestVersionCode();
  _projectData->SetIsNewVersionAvailable(versionCode < newest);
  // Build 240 with newest 240 and last installed 238 earns the reward; once 240 is recorded, the
  // test fails.
  if (versionCode == newest && _updateDataStore->LastInstalledVersionCode() < versionCode) {
    _projectData->ShouldReceiveUpdateReward = true;
  }
  // Written last because the reward test needs the previous value. A second check then finds the
  // current build recorded, but leaves a reward flag that is already set.
  _updateDataStore->SetLastInstalledVersionCode(versionCode);
}

void UpdateManager::SaveUpdateData(const storage::UpdateData& data) {
  _updateDataStore->StoreUpdateData(data);
  CheckUpdateState();
}

bool UpdateManager::CanOpenUpdatePopup() const { return _projectData->ShouldReceiveUpdateReward; }

bool UpdateManager::IsSplashUpdatePromptAvailable(int newestVersion, int lastSupportedVersion) const {
  if (IsForceUpdate(lastSupportedVersion)) return true;
  return _buildConfigs->versionCode < newestVersion && IsMapInSplashState;
}

bool UpdateManager::IsForceUpdate(int lastSupportedVersion) const {
  return _buildConfigs->versionCode < lastSupportedVersion;
}

// With last supported 200 and newest 240, build 199 is forced, 200 to 239 are optional, and 240 is
// neither.
bool UpdateManager::IsUnForceUpdate(int newestVersion, int lastSupportedVersion) const {
  return _buildConfigs->versionCode >= lastSupportedVersion && _buildConfigs->versionCode < newestVersion;
}

void UpdateManager::ShowUpdatePrompt(std::function<void()> onComplete, std::function<void()> onClickForceAction) {
  if (_updatePrompt == nullptr) {
    LogHelper::WriteWarning("[UpdateManager]: the update prompt has no view yet; nothing is shown");
    if (onComplete) onComplete();
    return;
  }
  // Decided once and captured, so the button acts as the prompt was shown even if a new record
  // changes the stored limit meanwhile.
  const bool isForced = _buildConfigs->versionCode < _updateDataStore->PromptLastSupportedVersionCode();
  auto updateAction = [this, isForced, onClickForceAction = std::move(onClickForceAction)] {
    OpenAppPageInMarket();
    // The callback belongs to the optional path alone; a forced update quits instead of running
    // it.
    if (isForced) {
      device::Application::Quit();
    } else if (onClickForceAction) {
      onClickForceAction();
    }
  };
  _updatePrompt->Show(std::move(updateAction), std::move(onComplete), isForced);
}

std::string UpdateManager::AppPageInMarket() const {
  const std::string& package = _buildConfigs->packageName;
  switch (_buildConfigs->market) {
    case Market::CafeBazaar: return "https://cafebazaar.ir/app/" + package;
    case Market::GooglePlay:
    case Market::Dev: return "https://play.google.com/store/apps/details?id=" + package;
    case Market::Myket: return "https://myket.ir/app/" + package;
    case Market::Ios: return "https://apps.apple.com/app/" + package;
    case Market::SibApp: return "https://sibapp.com/applications/" + package;
  }
  // Reached by a market without a case above; the empty text makes OpenAppPageInMarket open
  // nothing.
  return {};
}

void UpdateManager::OpenAppPageInMarket() const {
  if (_storePages) {
    _storePages->OpenAppPage(_buildConfigs->market);
    return;
  }
  const std::string page = AppPageInMarket();
  if (!page.empty()) device::Application::OpenURL(page);
}

// Markets without a case of their own, Ios and SibApp among them, get the general word for a
// market.
std::string UpdateManager::GetMarketName() const {
  switch (_buildConfigs->market) {
    case Market::CafeBazaar: return "کافه بازار";
    case Market::GooglePlay: return "گوگل پلی";
    case Market::Myket: return "مایکت";
    case Market::Dev: return "گوگل پلی";
    default: return "مارکت";
  }
}

}  // namespace tilvane::app
