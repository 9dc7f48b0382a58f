// Shows the update prompt after the splash has scrolled, when the live configuration announces a version
// the player must or may install.
#pragma once
#include "app/splash/SplashAction.h"

namespace tilvane::server {
class ServerData;
}
namespace tilvane::storage {
struct UpdateData;
}

namespace tilvane::app {

class ProjectData;
class UpdateManager;

class UpdatePromptSplashAction : public SplashAction {
 public:
  void Inject(di::Injector& in);
  bool CanRun() override;
  void Run() override;
  SplashActionExecutionTime GetExecutionTime() override { return SplashActionExecutionTime::AfterScrollDown; }

 protected:
  // The update record of the live general configuration, or null while it has not arrived. The server
  // data does not carry the live configuration yet, so until it does the answer is null.
  virtual const storage::UpdateData* LiveUpdateData();

 private:
  server::ServerData* _serverData = nullptr;
  UpdateManager* _updateManager = nullptr;
  ProjectData* _projectData = nullptr;
};

}  // namespace tilvane::app
