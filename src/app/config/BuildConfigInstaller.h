// Binds the build's configuration, read from its authored asset, as a single instance of its own type.
#pragma once
#include <memory>

#include "app/config/ConfigAssets.h"
#include "platform/di/Installer.h"

namespace tilvane::app {

class BuildConfigInstaller final : public di::Installer {
 public:
  using Installer::Installer;
  void InstallBindings() override;

 private:
  std::unique_ptr<BuildConfigs> _record;
};

}  // namespace tilvane::app
