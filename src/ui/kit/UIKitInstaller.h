// The interface kit's part of the application-wide context: the event hub, the popup animations and
// effects, the interface audio and the message catalogue, then the factories of the loading overlays, the
// message popups and the camera-overlay backdrop, each making a new view from its template in UIPrefabs
// (registered here, built from the sprite catalogue).
#pragma once
#include "platform/di/Installer.h"

namespace tilvane::app {
struct UIPrefabs;
}
namespace tilvane::di {
class Injector;
}

namespace tilvane::ui {

class UIKitInstaller final : public di::Installer {
 public:
  using Installer::Installer;
  void Inject(di::Injector& in);
  void InstallBindings() override;

 private:
  app::UIPrefabs* _uiPrefabs = nullptr;
};

}  // namespace tilvane::ui
