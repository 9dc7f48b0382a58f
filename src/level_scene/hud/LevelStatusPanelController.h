// The moves panel of the heads-up display, tinted by the level's difficulty: hard and super-hard levels show
// their own background, move icon and moves colour, normal levels keep the panel's defaults. The background
// behind the moves count is drawn only on level 5, where the first tutorial points at it.
#pragma once
#include "platform/di/IInjectable.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace tilvane::board {
class LevelModel;
}
namespace tilvane::engine {
class GameObject;
}
namespace tilvane::gui {
class Image;
class Text;
}  // namespace tilvane::gui

namespace tilvane::level {

class LevelStatusPanelController : public engine::Component, public di::IInjectable {
 public:
  // Set by the template.
  gui::Image* backgroundImage = nullptr;
  gui::Image* movesContainerBackgroundImage = nullptr;
  engine::GameObject* moveIcon = nullptr;
  engine::GameObject* hardMoveIcon = nullptr;
  engine::GameObject* superHardMoveIcon = nullptr;
  gui::Text* movesCount = nullptr;
  std::string hardLevelBackground;
  std::string superHardLevelBackground;
  engine::Color hardMoveColor = engine::Color::White();
  engine::Color superHardMoveColor = engine::Color::White();

  // Raises std::out_of_range ("levelDifficulty") for a difficulty outside normal, hard and super hard.
  void Inject(di::Injector& in) override;

 private:
  void ShowDifficulty(const std::string& background, engine::GameObject* icon, engine::Color color);

  board::LevelModel* _levelModel = nullptr;
};

}  // namespace tilvane::level
