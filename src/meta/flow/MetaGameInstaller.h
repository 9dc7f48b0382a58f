// The renovation game's part of the map scene, installed by the scene's own installer after the states and
// popups. It binds, in this order: the map game's records; the camera's controllers (components of the
// scene's camera, the move and zoom controllers given only to the motion controller) and the factories of
// grounds and of the map loading screen; the managers; the scene's data; the characters and the tutorials
// as their features bring them; and last the map manager with the maps' grounds and the service access
// point for code outside the container. Everything bound here ends with the scene.
#pragma once
#include <string>
#include <string_view>

#include "platform/di/Injector.h"
#include "platform/di/Installer.h"

namespace tilvane::app {
struct BuildConfigs;
struct UIPrefabs;
}

namespace tilvane::meta {

class MetaGameInstaller final : public di::Installer {
 public:
  using Installer::Installer;

  void Inject(di::Injector& in) { in(_uiPrefabs).Optional(_buildConfigs); }
  void InstallBindings() override;

 private:
  void InstallControllers();
  void InstallManagers();
  void InstallData();
  void InstallCharacters();
  void InstallTutorials();
  void InstallMap();

  const app::UIPrefabs* _uiPrefabs = nullptr;
  const app::BuildConfigs* _buildConfigs = nullptr;
};

}  // namespace tilvane::meta
