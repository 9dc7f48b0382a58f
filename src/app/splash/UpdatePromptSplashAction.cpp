#include "app/splash/UpdatePromptSplashAction.h"

#include <exception>
#include <string>

#include "app/services/LogHelper.h"
#include "app/services/ProjectData.h"
#include "app/services/UpdateManager.h"
#include "server/ServerData.h"
#include "storage/UpdateData.h"

namespace tilvane::app {

void UpdatePromptSplashAction::Inject(di::Injector& in) {
  SplashAction::Inject(in);
  in(_serverData)(_updateManager)(_projectData);
}

const storage::UpdateData* UpdatePromptSplashAction::LiveUpdateData() {
  const auto& config = _serverData->BackendGeneralConfigData;
  return config ? &config->updateData : nullptr;
}

bool UpdatePromptSplashAction::CanRun() {
  const storage::UpdateData* updateData = LiveUpdateData();
  if (updateData == nullptr) {
    // The live configuration manager shows the prompt once the configuration arrives.
    _projectData->IsUpdatePromptEncounteredNull = true;
    return false;
  }
  _projectData->IsUpdatePromptEncounteredNull = false;
  try {
    return _updateManager->IsSplashUpdatePromptAvailable(updateData->promptLastVersionCode,
                                                         updateData->promptLastSupportedVersionCode);
  } catch (const std::exception& e) {
    LogHelper::WriteError(std::string("[UpdatePromptSplashAction]: ") + e.what());
    return false;
  }
}

void UpdatePromptSplashAction::Run() {
  // Closing the prompt and choosing its update button both finish the step (a forced update quits instead).
  _updateManager->ShowUpdatePrompt([this] { OnActionCompleted(); }, [this] { OnActionCompleted(); });
}

}  // namespace tilvane::app
