#include "app/services/UpdateManager.h"

#include "app/config/BuildConfigs.h"
#include "app/services/LogHelper.h"
#include "app/services/ProjectData.h"

namespace tilvane::app {

void UpdateManager::Inject(di::Injector& in) { in(_projectData)(_buildConfigs); }

void UpdateManager::Initialize() {}

bool UpdateManager::CanOpenUpdatePopup() const { return _projectData->ShouldReceiveUpdateReward; }

bool UpdateManager::IsSplashUpdatePromptAvailable(int newestVersion, int lastSupportedVersion) const {
  if (IsForceUpdate(lastSupportedVersion)) return true;
  return _buildConfigs->versionCode < newestVersion && IsMapInSplashState;
}

bool UpdateManager::IsForceUpdate(int lastSupportedVersion) const {
  return _buildConfigs->versionCode < lastSupportedVersion;
}

bool UpdateManager::IsUnForceUpdate(int newestVersion, int lastSupportedVersion) const {
  return _buildConfigs->versionCode >= lastSupportedVersion && _buildConfigs->versionCode < newestVersion;
}

void UpdateManager::ShowUpdatePrompt(std::function<void()> onComplete, std::function<void()>) {
  LogHelper::WriteWarning("[UpdateManager]: the update prompt has no view yet; nothing is shown");
  if (onComplete) onComplete();
}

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
