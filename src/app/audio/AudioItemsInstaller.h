// Binds the sound catalogue, read from its asset, as a single instance.
#pragma once
#include <memory>

#include "app/audio/AudioItems.h"
#include "platform/di/BindStatement.h"
#include "platform/di/Installer.h"

namespace tilvane::app {

class AudioItemsInstaller final : public di::Installer {
 public:
  using Installer::Installer;
  void InstallBindings() override;

  // The catalogue read from its asset when first asked for and owned by the binding:
  // Container.Bind<AudioItems>().FromProvider<AudioItems>(AudioItemsInstaller::FromAsset()).
  static di::detail::ProviderMaker FromAsset();
};

}  // namespace tilvane::app
