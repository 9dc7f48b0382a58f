// Compares the installed build's version code with the versions the server announces, and shows the
// update prompt: forced below the last supported version, optional below the newest one.
#pragma once
#include <functional>
#include <string>

#include "platform/di/Injector.h"
#include "platform/di/Lifecycle.h"

namespace tilvane::app {

struct BuildConfigs;
class ProjectData;

class UpdateManager : public di::IInitializable {
 public:
  virtual ~UpdateManager() = default;

  void Inject(di::Injector& in);
  // The saved version state is checked here once the saved network data carries it.
  void Initialize() override;

  bool CanOpenUpdatePopup() const;
  // Forced below the last supported version; optional below the newest only while the map shows its splash.
  virtual bool IsSplashUpdatePromptAvailable(int newestVersion, int lastSupportedVersion) const;
  bool IsForceUpdate(int lastSupportedVersion) const;
  bool IsUnForceUpdate(int newestVersion, int lastSupportedVersion) const;
  // Until the prompt's view exists, nothing is shown and `onComplete` runs at once, so the splash never
  // waits for a prompt that cannot appear.
  virtual void ShowUpdatePrompt(std::function<void()> onComplete, std::function<void()> onClickForceAction);
  // The store's name in Persian.
  std::string GetMarketName() const;

  // Whether the map's state machine is in its splash state; the map splash sets it while it is up.
  bool IsMapInSplashState = false;

 private:
  ProjectData* _projectData = nullptr;
  BuildConfigs* _buildConfigs = nullptr;
};

}  // namespace tilvane::app
