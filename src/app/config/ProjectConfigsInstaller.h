// Binds the security settings, the progression-event configuration and the gateway address parts.
#pragma once
#include <memory>

#include "app/config/ConfigAssets.h"
#include "app/config/ProgressionEventsConfig.h"
#include "platform/di/Installer.h"

namespace tilvane::app {

class ProjectConfigsInstaller final : public di::Installer {
 public:
  using Installer::Installer;
  void InstallBindings() override;

 private:
  std::unique_ptr<SecurityConfig> _securityConfig;
  std::unique_ptr<ProgressionEventsConfig> _progressionEventsConfig;
  std::unique_ptr<IAPConfig> _iapConfig;
};

}  // namespace tilvane::app
