/*
 * Moves and scales the level camera so that a region of slots fills the free band of the screen. A
 * region given as coordinates becomes a size and a lowest slot, then a target position corrected
 * for the band and held within the board's bounds. Zoom is a separate call, but position depends
 * on it: the band helpers read the orthographic size at the time of the move, so a zoom that jumps
 * should come first, and one still animating is seen at its momentary size.
 */
#include "board_view/CameraController.h"

#include <algorithm>

#include "app/config/Match3PresentationParameters.h"
#include "board/model/data/LayoutsConfig.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Transform.h"
#include "platform/gui/WidgetTweens.h"
#include "platform/tween/Tweens.h"

namespace tilvane::board_view {

void CameraController::Inject(di::Injector& in) {
  in.Optional(_layoutsConfig);
  in.Optional(_match3PresentationParameters);
}

engine::Transform* CameraController::Positioning() const {
  if (PositioningObject) return PositioningObject;
  return Camera ? &Camera->transform() : nullptr;
}

void CameraController::ChangeCameraViewPortToRegion(const std::vector<board::Int2>& slotCoords, bool hasAnimation,
                                                    std::function<void()> callback) {
  if (slotCoords.empty()) {
    if (callback) callback();
    return;
  }
  // Starting from the first coordinate needs the empty check above.
  board::Int2 min = slotCoords.front(), max = slotCoords.front();
  for (const board::Int2& coord : slotCoords) {
    min = {std::min(min.x, coord.x), std::min(min.y, coord.y)};
    max = {std::max(max.x, coord.x), std::max(max.y, coord.y)};
  }
  // Both ends count, hence the + 1: coordinates (2, 1) and (4, 5) give a size of 3 by 5 with the
  // lowest slot at (2, 1).
  const engine::Vector2 size{static_cast<float>(max.x - min.x + 1), static_cast<float>(max.y - min.y + 1)};
  ChangeCameraPosition(size, {static_cast<float>(min.x), static_cast<float>(min.y)}, hasAnimation, std::move(callback));
}

void CameraController::ChangeCameraPosition(engine::Vector2 size, engine::Vector2 offset, bool hasAnimation,
                                            std::function<void()> callback) {
  engine::Transform* positioning = Positioning();
  if (!positioning) {
    if (callback) callback();
    return;
  }
  const engine::Vector2 slotSize = _layoutsConfig ? _layoutsConfig->SlotSize : engine::Vector2{1.0f, 1.0f};
  const float gap = _layoutsConfig ? _layoutsConfig->SlotsPadding : 0.0f;
  const float border = _layoutsConfig ? _layoutsConfig->BorderOffset : 0.0f;
  // Where the board puts the centre of the slot at a coordinate, for a coordinate between slots too.
  auto centre = [border](float pitch, float coord) { return border + pitch * coord; };
  const engine::Vector3 current = positioning->Position();
  const engine::Vector3 target{centre(slotSize.x + gap, offset.x + (size.x - 1.0f) / 2.0f),
                               KeepBoardInBand(centre(slotSize.y + gap, offset.y + (size.y - 1.0f) / 2.0f) - BandOffset()),
                               current.z};
  // Without the tuning there is no duration or easing to use, so an animated request jumps as
  // well.
  if (!hasAnimation || !_match3PresentationParameters) {
    positioning->SetPosition(target);
    if (callback) callback();
    return;
  }
  const board::AnimationConfig& move = _match3PresentationParameters->cameraMoveOnRegionsAnimation;
  gui::DOMove(*positioning, target, move.Duration)
      .SetDelay(move.Delay)
      .SetEase(move.Easing)
      .OnComplete([callback = std::move(callback)] {
        if (callback) callback();
      });
}

// With a band from 0.3 to 0.9 and an orthographic size of 5, the band's middle is 0.1 of the
// screen above centre, which is 0.1 * 10 = 1 world unit.
float CameraController::BandOffset() const {
  if (Camera == nullptr) return 0.0f;
  // The camera looks at the screen's middle; the band's middle lies this far above it.
  return ((ViewBandBottom + ViewBandTop) * 0.5f - 0.5f) * 2.0f * Camera->orthographicSize;
}

// Takes a camera height, so the band offset must already be subtracted. For a board from 0 to 8,
// the full band and a size of 5, the limits are 3 and 5, and a y of 7 becomes 5.
float CameraController::KeepBoardInBand(float y) const {
  if (Camera == nullptr || !HasBoardBounds) return y;
  const float half = Camera->orthographicSize;
  // At camera height c the band shows from c - half + 2 half bottom to c - half + 2 half top.
  const float lowest = BoardTop + half - ViewBandTop * 2.0f * half;
  const float highest = BoardBottom + half - ViewBandBottom * 2.0f * half;
  // The limits cross when the board is taller than the band; std::clamp requires them in order, so
  // the height is left as it is.
  if (lowest > highest) return y;
  return std::clamp(y, lowest, highest);
}

void CameraController::ChangeCameraZoom(engine::Vector2 size, bool hasAnimation) {
  const engine::Vector2 slotSize = _layoutsConfig ? _layoutsConfig->SlotSize : engine::Vector2{1.0f, 1.0f};
  const engine::Vector2 padding = _layoutsConfig ? _layoutsConfig->BoardPadding : engine::Vector2{};
  const engine::Vector2 minimum = _layoutsConfig ? _layoutsConfig->CameraScreenMinimumSize : engine::Vector2{};
  engine::Vector2 needed{slotSize.x * size.x + 2.0f * padding.x, slotSize.y * size.y + 2.0f * padding.y};
  // Only a region small on both axes is framed at the minimum; one small on one axis keeps its own size.
  if (needed.x < minimum.x && needed.y < minimum.y) needed = minimum;
  // Stored before the camera check, so CurrentBoardSize is up to date even without a camera.
  _currentBoardSize = needed;
  if (Camera == nullptr) return;
  const float height = Camera->orthographicSize;
  // At least one pixel each way keeps the ratio below from dividing by zero.
  const float screenWidth = static_cast<float>(std::max(engine::Screen::Width(), 1));
  const float screenHeight = static_cast<float>(std::max(engine::Screen::Height(), 1));
  const float visibleWidth = 2.0f * height * screenWidth / screenHeight;
  const float band = std::max(ViewBandTop - ViewBandBottom, 0.01f);
  // The larger ratio wins so that both axes fit. With a size of 5, a 1000 by 2000 screen and the
  // full band, 5 by 10 units are visible; a needed 6 by 8 gives max(1.2, 0.8), so the size becomes
  // 6.
  const float factor = std::max(needed.x / visibleWidth, needed.y / (2.0f * height * band));
  const float target = factor * height;
  if (!hasAnimation || !_match3PresentationParameters) {
    Camera->orthographicSize = target;
    return;
  }
  const board::AnimationConfig& scale = _match3PresentationParameters->cameraScaleOnRegionsAnimation;
  // The tween captures this pointer rather than the controller, so setting Camera later does not
  // redirect a running scale.
  engine::Camera* camera = Camera;
  tween::To<float>([camera] { return camera->orthographicSize; }, [camera](float v) { camera->orthographicSize = v; },
                   target, scale.Duration)
      .SetDelay(scale.Delay)
      .SetEase(scale.Easing)
      .SetTarget(camera);
}

}  // namespace tilvane::board_view
