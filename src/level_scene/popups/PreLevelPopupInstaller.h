// Binds the pre-level popup where a level can be started from: the map and the level scene (its retries).
// Each of the ten layouts is a PreLevelPopupFactory under its id, making its template with the popup's
// context and close action; the factories of the goal icons and of the buy popup come with them. The templates
// are registered here. The power-up hint's popup, which leads into a retry's pre-level popup, and the cat event's
// level popup, which leaves the level, ask the level's scene states: only a level scene binds their factories
// (InstallHintPopup).
#pragma once
#include "platform/di/Injector.h"
#include "platform/di/Installer.h"

namespace tilvane::app {
struct UIPrefabs;
}

namespace tilvane::level {

class PreLevelPopupInstaller final : public di::Installer {
 public:
  using Installer::Installer;

  void Inject(di::Injector& in) { in(_uiPrefabs); }
  void InstallBindings() override;

  // The same bindings without an installer object (for containers built by hand).
  static void Install(di::DiContainer& container, const app::UIPrefabs& prefabs);
  // The power-up hint popup's and the cat event level popup's factories, for a level scene's container.
  static void InstallHintPopup(di::DiContainer& container, const app::UIPrefabs& prefabs);

 private:
  app::UIPrefabs* _uiPrefabs = nullptr;
};

}  // namespace tilvane::level
