// The level's own board helpers that the board's composition does not bind: the factory of the board's
// outer border.
#pragma once
#include "platform/di/Installer.h"

namespace tilvane::level {

class LevelInstaller final : public di::Installer {
 public:
  using Installer::Installer;
  void InstallBindings() override;
};

}  // namespace tilvane::level
