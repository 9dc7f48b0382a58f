// The sponsored task's bindings. RemoteTasksInstaller joins the application-wide context after the other
// sponsored placements (its provider is registered after theirs); RemoteTaskMapInstaller joins the map
// scene, where the automatic actions are chosen.
#pragma once
#include "platform/di/Installer.h"

namespace tilvane::meta {

class RemoteTasksInstaller final : public di::Installer {
 public:
  using Installer::Installer;
  void InstallBindings() override;
};

class RemoteTaskMapInstaller final : public di::Installer {
 public:
  using Installer::Installer;
  void InstallBindings() override;
};

}  // namespace tilvane::meta
