// The kind installers of attachment views: each binds its kind's strategy as the view's single strategy.
#pragma once
#include "platform/di/Installer.h"

namespace tilvane::board_view {

class WallInstaller final : public di::Installer {
 public:
  using Installer::Installer;
  void InstallBindings() override;
};

class PortalInstaller final : public di::Installer {
 public:
  using Installer::Installer;
  void InstallBindings() override;
};

class GeneratorInstaller final : public di::Installer {
 public:
  using Installer::Installer;
  void InstallBindings() override;
};

}  // namespace tilvane::board_view
