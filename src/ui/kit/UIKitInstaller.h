// The interface kit's managers in the application-wide context: the event hub, the popup effects and
// animations, the interface audio and the message catalogue, then the pointer handler that tells the hub
// of every touch and the camera-overlay backdrop's factory. The kit's view templates are registered here
// (built from the sprite catalogue); the factories of the views themselves belong to the application's
// interface installer.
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
