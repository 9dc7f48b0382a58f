// The full-screen picture behind the board: chosen by level context and live event, kept centred on the level
// camera and scaled to cover the screen.
#pragma once
#include <functional>
#include <string>

#include "app/config/CoreLevelContext.h"
#include "platform/di/Injector.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace tilvane::app {
class CoreMetaData;
}
namespace tilvane::board {
class LevelModel;
struct LayoutsConfig;
}  // namespace tilvane::board
namespace tilvane::engine {
class SpriteRenderer;
}

namespace tilvane::board_view {

class CameraController;

class LevelBackgroundController final : public engine::Component {
 public:
  // The NL and lava-quest pictures and whether the lava quest runs in a context. The sprite catalogue and the
  // lava quest do not reach the level scene yet, so the scene hands them in; unset, they never apply.
  std::string nlCoreGameBackground;
  std::string lavaQuestCoreGameBackground;
  std::function<bool(app::CoreLevelContext)> isLavaQuestActiveInCoreGame;

  // Sets the picture once the object has what it needs.
  void Inject(di::Injector& in);

  // Nothing without a renderer on the object.
  void SetBackgroundPicture();
  // The lava quest's picture while it runs, else the NL picture in the NL context, else the level's own.
  std::string GetBackgroundSprite() const;
  void ResizeBackgroundToFit();

  // The scale that makes a picture of pictureSize cover a view of viewHeight world units on a screen of
  // screenWidth x screenHeight pixels, for a picture designed at baseRatio.
  static float CoverScale(engine::Vector2 pictureSize, float viewHeight, float screenWidth, float screenHeight,
                          engine::Vector2 baseRatio);

 protected:
  // Follows the camera's position and zoom.
  void Update() override;

 private:
  board_view::CameraController* _cameraController = nullptr;
  board::LevelModel* _levelModel = nullptr;
  board::LayoutsConfig* _layoutsConfig = nullptr;
  app::CoreMetaData* _coreMetaData = nullptr;
  engine::SpriteRenderer* _spriteRenderer = nullptr;
  engine::Vector3 _cameraPosition;
  float _cameraOrthographicSize = 0.0f;
};

}  // namespace tilvane::board_view
