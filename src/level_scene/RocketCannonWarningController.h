// The rocket cannon's warning: losing now loses the rockets the win streak has loaded.
#pragma once
#include "level_scene/BaseWarningController.h"

namespace tilvane::gui {
class Text;
}
namespace tilvane::live_events {
class RocketCannonManager;
}

namespace tilvane::level {

class RocketCannonWarningController : public BaseWarningController {
 public:
  void Inject(di::Injector& in) override;

  // Set by the template.
  gui::Text* rocketsText = nullptr;

 protected:
  void SetupWarning() override;

 private:
  live_events::RocketCannonManager* _rocketCannonManager = nullptr;
};

}  // namespace tilvane::level
