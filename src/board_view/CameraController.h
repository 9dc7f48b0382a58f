// The level scene's camera: it names the camera and centres its positioning object on a region of the board,
// at once or by the board's region move.
#pragma once
#include <functional>
#include <vector>

#include "board/model/data/Int2.h"
#include "platform/di/Injector.h"
#include "platform/engine/Math.h"

namespace tilvane::app {
struct Match3PresentationParameters;
}
namespace tilvane::board {
struct LayoutsConfig;
}
namespace tilvane::engine {
class Camera;
class Transform;
}  // namespace tilvane::engine

namespace tilvane::board_view {

class CameraController {
 public:
  engine::Camera* Camera = nullptr;
  // What moves; the camera's own object when unset.
  engine::Transform* PositioningObject = nullptr;
  // The band of the screen's height, as fractions from its bottom, that the board is framed in: the part the
  // level's heads-up display leaves free between its top panels and its bottom buttons. The whole height
  // until the level scene sets it.
  float ViewBandBottom = 0.0f;
  float ViewBandTop = 1.0f;
  // The lowest and highest world heights of the whole board's frame, once the level scene has framed it: a
  // move to a region keeps all of it inside the band when it fits there.
  bool HasBoardBounds = false;
  float BoardBottom = 0.0f;
  float BoardTop = 0.0f;

  void Inject(di::Injector& in);

  // Centres on the bounding box of the coordinates: its size in slots and its lowest slot, as
  // ChangeCameraPosition takes them. No coordinates: nothing moves and callback runs.
  void ChangeCameraViewPortToRegion(const std::vector<board::Int2>& slotCoords, bool hasAnimation,
                                    std::function<void()> callback);
  // Centres the view band on the middle of a region of `size` slots whose lowest slot is `offset`, keeping
  // the depth. Slot
  // positions are their centres (the board's border offset plus the slot pitch times the coordinate), so
  // the middle lies (size - 1) / 2 slots past the lowest slot's centre: the point a slot spanning [x, x + 1)
  // would put at SlotSize x (size / 2 + offset). With hasAnimation it moves by the region move's duration,
  // delay and easing and runs callback at its end; otherwise it jumps and runs callback at once.
  void ChangeCameraPosition(engine::Vector2 size, engine::Vector2 offset, bool hasAnimation,
                            std::function<void()> callback);
  // Fits a region of `size` slots with the board's padding on each side, at least the smallest framed area
  // when the region is smaller on both axes, by the tighter of the screen's width and the view band. With
  // hasAnimation it scales by the region scale's duration, delay and easing.
  void ChangeCameraZoom(engine::Vector2 size, bool hasAnimation);
  // The framed area of the last zoom, in world units.
  engine::Vector2 CurrentBoardSize() const { return _currentBoardSize; }
  // How far the camera sits below a point that shows in the middle of the view band, in world units.
  float BandOffset() const;
  // The camera height nearest `y` that keeps the whole board inside the band, when it fits there.
  float KeepBoardInBand(float y) const;

 private:
  engine::Transform* Positioning() const;

  board::LayoutsConfig* _layoutsConfig = nullptr;
  app::Match3PresentationParameters* _match3PresentationParameters = nullptr;
  engine::Vector2 _currentBoardSize;
};

}  // namespace tilvane::board_view
