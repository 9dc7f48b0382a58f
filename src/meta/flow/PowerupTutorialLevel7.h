// The power-up tutorial of the pre-level popup: due on the level from which the power-ups unlock until it has
// been done once; starting it plays its pointer animation on the power-up buttons and saves it as done. The
// player's, whichever scene opened the popup, so the application binds it; the map's tutorial manager also
// reaches it. Main thread only.
#pragma once
#include <string>

#include "level_scene/popups/IPowerUpTutorial.h"
#include "platform/di/IInjectable.h"

namespace tilvane::app {
struct DesignConfigs;
}
namespace tilvane::storage {
class PlayerPrefsManager;
}

namespace tilvane::meta::flow::tutorials {

class PowerupTutorialLevel7 final : public level::IPowerUpTutorial, public di::IInjectable {
 public:
  void Inject(di::Injector& in) override;

  [[nodiscard]] bool HasPowerUpTutorial() const override;
  void StartPowerUpTutorial(engine::Transform& buttonsContainer, const std::string& animation) override;

 private:
  storage::PlayerPrefsManager* _playerPrefsManager = nullptr;
  app::DesignConfigs* _designConfigs = nullptr;
};

}  // namespace tilvane::meta::flow::tutorials
