// The sponsoring part of the application-wide context, run on the same container as the composition
// root's last step.
#pragma once
#include "platform/di/Installer.h"

namespace tilvane::economy {

class SponsoringInstaller final : public di::Installer {
 public:
  using Installer::Installer;
  void InstallBindings() override;
};

}  // namespace tilvane::economy
