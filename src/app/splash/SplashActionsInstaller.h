// The map scene's part for its splash: the splash actions manager (initialised at start), in this order
// and each for the manager only the update-prompt, terms and film actions, and the splash's factory
// (from UIPrefabs.secondarySplash). The map scene's installer runs it (Container.Install<...>()).
#pragma once
#include "meta/flow/MapSplash.h"
#include "platform/di/Installer.h"

namespace tilvane::di {
class Injector;
}

namespace tilvane::app {

struct UIPrefabs;

class SplashActionsInstaller final : public di::Installer {
 public:
  using Installer::Installer;
  void Inject(di::Injector& in);
  void InstallBindings() override;

 private:
  UIPrefabs* _uiPrefabs = nullptr;
};

// How the map scene's installer reaches SplashActionsInstaller (meta::IMapSplashInstaller): an
// application-wide single of the composition.
class MapSplashInstaller final : public meta::IMapSplashInstaller {
 public:
  void InstallSplash(di::DiContainer& mapScene) override;
};

}  // namespace tilvane::app
