// The parrot event's warning: the jar the player has filled so far, which a loss empties.
#pragma once
#include "level_scene/BaseWarningController.h"

namespace tilvane::app {
struct Sprites;
}
namespace tilvane::gui {
class Image;
}
namespace tilvane::live_events {
class ParrotEventManager;
}

namespace tilvane::level {

class ParrotProgressionEventWarningController : public BaseWarningController {
 public:
  void Inject(di::Injector& in) override;

  // Set by the template.
  gui::Image* jarImage = nullptr;

 protected:
  void SetupWarning() override;

 private:
  live_events::ParrotEventManager* _parrotEventManager = nullptr;
  const app::Sprites* _sprites = nullptr;
};

}  // namespace tilvane::level
