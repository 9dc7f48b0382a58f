// The map scene's part for its splash: the splash actions manager (initialised at start) and, in this
// order and each for the manager only, the update-prompt, terms and film actions. The map scene's
// installer runs it (Container.Install<SplashActionsInstaller>()).
#pragma once
#include "platform/di/Installer.h"

namespace tilvane::app {

class SplashActionsInstaller final : public di::Installer {
 public:
  using Installer::Installer;
  void InstallBindings() override;
};

}  // namespace tilvane::app
