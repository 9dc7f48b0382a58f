// Binds difficulty adjustment: the difficulty models' provider, the eight parameter handlers in the order of
// their types, then DDAManager. Installed where every user of DDAManager can resolve it (the application's
// context, so the remote configuration is read once per run).
#pragma once
#include "platform/di/Installer.h"

namespace tilvane::level {

class DDAInstaller final : public di::Installer {
 public:
  using Installer::Installer;
  void InstallBindings() override;
};

}  // namespace tilvane::level
