// The medal race's warning: losing this level again drops the medal it can still win by one (gold to
// silver, silver to bronze, bronze to the fourth). After three losses nothing is left to drop and the card
// removes itself, the sequence going on without it.
#pragma once
#include <array>
#include <string>

#include "level_scene/BaseWarningController.h"

namespace tilvane::gui {
class Image;
class Text;
}  // namespace tilvane::gui
namespace tilvane::storage {
class PlayerPrefsManager;
}

namespace tilvane::level {

class MedalRaceWarningController : public BaseWarningController {
 public:
  void Inject(di::Injector& in) override;

  // Set by the template.
  gui::Image* topMedalImage = nullptr;
  gui::Image* bottomMedalImage = nullptr;
  gui::Text* descriptionText = nullptr;
  // Gold, silver, bronze and the fourth medal.
  std::array<std::string, 4> medalSprites;
  std::string firstToSecondText;
  std::string secondToThirdText;
  std::string thirdToForthText;

 protected:
  void SetupWarning() override;

 private:
  storage::PlayerPrefsManager* _playerPrefsManager = nullptr;
};

}  // namespace tilvane::level
