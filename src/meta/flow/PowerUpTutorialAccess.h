// How the pre-level popup, in whichever scene it opens, reaches the power-up tutorial: through the map scene's
// TutorialManager while a map scene is there. Without one (the popup of a level's retry) there is no tutorial
// now, and it stays due for the map. Application-wide; main thread only.
#pragma once
#include <string>

#include "level_scene/popups/IPowerUpTutorial.h"

namespace tilvane::meta {

class PowerUpTutorialAccess final : public level::IPowerUpTutorial {
 public:
  [[nodiscard]] bool HasPowerUpTutorial() const override;
  void StartPowerUpTutorial(engine::Transform& buttonsContainer, const std::string& animation) override;
};

}  // namespace tilvane::meta
