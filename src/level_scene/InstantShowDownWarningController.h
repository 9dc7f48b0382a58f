// The instant showdown's warning card: giving up now loses the duel with the explosives this level has
// already scored for it.
#pragma once
#include "level_scene/BaseWarningController.h"

namespace tilvane::board {
class SessionDataContainer;
}
namespace tilvane::gui {
class Text;
}
namespace tilvane::live_events {
class InstantShowDownManager;
}

namespace tilvane::level {

class InstantShowDownWarningController final : public BaseWarningController {
 public:
  void Inject(di::Injector& in) override;

  // Set by the template.
  gui::Text* explosivesText = nullptr;

 protected:
  void SetupWarning() override;

 private:
  live_events::InstantShowDownManager* _manager = nullptr;
  board::SessionDataContainer* _sessionDataContainer = nullptr;
};

}  // namespace tilvane::level
