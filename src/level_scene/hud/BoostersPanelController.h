// The boosters panel of the heads-up display: its background follows the level's difficulty, and a press on
// the blurred backdrop shown behind an active booster turns that booster off.
#pragma once
#include <string>

#include "platform/di/IInjectable.h"
#include "platform/engine/Component.h"

namespace tilvane::board {
class BoosterActivationHandler;
class LevelModel;
class SessionDataContainer;
}  // namespace tilvane::board
namespace tilvane::gui {
class Button;
class Image;
}  // namespace tilvane::gui

namespace tilvane::level {

class BoostersPanelController : public engine::Component, public di::IInjectable {
 public:
  // Set by the template.
  gui::Image* backgroundImage = nullptr;
  gui::Button* blurBackgroundButton = nullptr;
  std::string hardLevelBackground;
  std::string superHardLevelBackground;

  // Raises std::out_of_range ("levelDifficulty") for a difficulty outside normal, hard and super hard.
  void Inject(di::Injector& in) override;
  void OnBlurBackgroundClicked();

 private:
  board::LevelModel* _levelModel = nullptr;
  board::SessionDataContainer* _sessionDataContainer = nullptr;
  board::BoosterActivationHandler* _boosterActivationHandler = nullptr;
};

}  // namespace tilvane::level
