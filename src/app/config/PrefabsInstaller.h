// Binds the three catalogues of object-template paths, in this order: interface, audio, purchases.
#pragma once
#include <memory>

#include "app/config/ConfigAssets.h"
#include "platform/di/Installer.h"

namespace tilvane::app {

class PrefabsInstaller final : public di::Installer {
 public:
  using Installer::Installer;
  void InstallBindings() override;

  std::unique_ptr<app::UIPrefabs> UIPrefabs;
  std::unique_ptr<app::AudioPrefabs> AudioPrefabs;
  std::unique_ptr<IAPPrefabs> iAPPrefabs;
};

}  // namespace tilvane::app
