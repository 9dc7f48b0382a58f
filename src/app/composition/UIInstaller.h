// The interface's part of the application-wide context: the event hub, the interface's audio and helper,
// and the factories of the application-wide views, each making a new view from its template in UIPrefabs.
// The views of the interface kit join here, in their place in the order, as they arrive.
#pragma once
#include "platform/di/Installer.h"

namespace tilvane::di {
class Injector;
}

namespace tilvane::app {

struct UIPrefabs;

class UIInstaller final : public di::Installer {
 public:
  using Installer::Installer;
  void Inject(di::Injector& in);
  void InstallBindings() override;

 private:
  void InstallManagers();

  UIPrefabs* _uiPrefabs = nullptr;
};

}  // namespace tilvane::app
