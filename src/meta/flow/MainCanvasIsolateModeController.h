// Switches parts of the heads-up display for the iOS isolate mode: when made, with the mode on, it
// deactivates its first list and then activates its second. Without the mode it leaves both as they are.
#pragma once
#include <vector>

#include "platform/engine/Component.h"

namespace tilvane::app {
class IsolateModeManager;
}
namespace tilvane::di {
class Injector;
}
namespace tilvane::engine {
class GameObject;
}

namespace tilvane::meta {

class MainCanvasIsolateModeController final : public engine::Component {
 public:
  void Inject(di::Injector& in);

  // Set by the template.
  std::vector<engine::GameObject*> objectsToDeActivateInIosIsolateMode;
  std::vector<engine::GameObject*> objectsToActivateInIosIsolateMode;

  void Awake() override;

 private:
  app::IsolateModeManager* _isolateModeManager = nullptr;
};

}  // namespace tilvane::meta
