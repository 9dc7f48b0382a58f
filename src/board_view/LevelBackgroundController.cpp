/*
 * Picks the background picture at injection, then keeps it under the camera. Inject stores the
 * collaborators and the object's own renderer and applies the first picture and scale. After that
 * Update compares the camera with the position and zoom it last saw: a move shifts the picture, a
 * zoom change rescales it through CoverScale.
 */
#include "board_view/LevelBackgroundController.h"

#include "app/services/CoreMetaData.h"
#include "board/model/data/LayoutsConfig.h"
#include "board/model/data/LevelModel.h"
#include "board_view/CameraController.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/engine/Transform.h"

namespace tilvane::board_view {

void LevelBackgroundController::Inject(di::Injector& in) {
  in(_cameraController)(_levelModel)(_layoutsConfig)(_coreMetaData);
  _spriteRenderer = gameObject().GetComponent<engine::SpriteRenderer>();
  SetBackgroundPicture();
}

void LevelBackgroundController::SetBackgroundPicture() {
  if (!_spriteRenderer) return;
  _spriteRenderer->sprite = GetBackgroundSprite();
  ResizeBackgroundToFit();
}

// The order is the priority: a running lava quest wins even in the NL context. Without metadata
// the context is None, and without a level model the name is empty.
std::string LevelBackgroundController::GetBackgroundSprite() const {
  const app::CoreLevelContext context = _coreMetaData ? _coreMetaData->CoreLevelContext : app::CoreLevelContext::None;
  if (isLavaQuestActiveInCoreGame && isLavaQuestActiveInCoreGame(context)) return lavaQuestCoreGameBackground;
  if (context == app::CoreLevelContext::NL) return nlCoreGameBackground;
  return _levelModel ? _levelModel->backgroundPicture : std::string();
}

float LevelBackgroundController::CoverScale(engine::Vector2 pictureSize, float viewHeight, float screenWidth,
                                            float screenHeight, engine::Vector2 baseRatio) {
  // World width of the view: a view 10 high on a 1000 x 2000 screen is 5 wide.
  const float viewWidth = screenHeight > 0.0f ? viewHeight / screenHeight * screenWidth : 0.0f;
  // With a 1:2 base ratio and a 10 x 20 picture, a 10 x 10 view is wider, so widths are matched
  // and the scale is 1; a 2.5 x 10 view is not, so heights are matched and the scale is 0.5.
  const bool wider = baseRatio.y != 0.0f && viewHeight > 0.0f && viewWidth / viewHeight > baseRatio.x / baseRatio.y;
  const float size = wider ? pictureSize.x : pictureSize.y;
  // A picture without a size is left as it is.
  if (size <= 0.0f) return 1.0f;
  return (wider ? viewWidth : viewHeight) / size;
}

void LevelBackgroundController::ResizeBackgroundToFit() {
  if (!_spriteRenderer || !_cameraController || !_cameraController->Camera || !_layoutsConfig) return;
  // The orthographic size is half the view's height, hence the doubling.
  const float scale = CoverScale(_spriteRenderer->size, _cameraController->Camera->orthographicSize * 2.0f,
                                 static_cast<float>(engine::Screen::Width()),
                                 static_cast<float>(engine::Screen::Height()), _layoutsConfig->BackgroundBaseRatio);
  _spriteRenderer->transform().SetLocalScale({scale, scale, 1.0f});
}

void LevelBackgroundController::Update() {
  if (!_cameraController || !_cameraController->Camera) return;
  const engine::Camera& camera = *_cameraController->Camera;
  const engine::Vector3 position = camera.transform().Position();
  const float dx = position.x - _cameraPosition.x;
  const float dy = position.y - _cameraPosition.y;
  const float dz = position.z - _cameraPosition.z;
  // Compares the squared distance, so moves shorter than about 0.00001 units are ignored.
  if (dx * dx + dy * dy + dz * dz >= 1e-10f) {
    _cameraPosition = position;
    const engine::Vector3 own = transform().Position();
    // Keeps the picture's own z, so following the camera never changes its depth.
    transform().SetPosition({position.x, position.y, own.z});
  }
  if (camera.orthographicSize != _cameraOrthographicSize) {
    _cameraOrthographicSize = camera.orthographicSize;
    ResizeBackgroundToFit();
  }
}

}  // namespace tilvane::board_view
