// A piece's view rolling towards one side of the board, the shape shared by the carpet roll and the cotton candy
// cone: made at the piece's cell with the cell the roll reaches, the side and the distance in cells, it shows the
// drawing of its side, travels after its initial delay to past the last cell by the move offset (in slot widths),
// a cell's time for each cell of the distance and of the offset, then plays its end and goes after its destroy
// delay. The board never waits for it: hits and what the roll leaves behind are timed by the mechanic from the
// same parameters. Each kind names its timing, drawings and animations.
#pragma once
#include <cstdint>

#include "board/model/data/Side.h"
#include "platform/di/Injector.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/tween/Tween.h"

namespace tilvane::anim {
class SkeletonAnimation;
}
namespace tilvane::app {
class CoroutineHandler;
struct Match3PresentationParameters;
}  // namespace tilvane::app
namespace tilvane::board {
struct LayoutsConfig;
}

namespace tilvane::board_view {

class RollInASideController : public engine::Component {
 public:
  // Set by the template.
  float destroyDelay = 0.0f;

  void Inject(di::Injector& in);

  // Where the roll stops: the destination plus the move offset in slot widths along the side.
  engine::Vector3 Destination() const;
  // Seconds of the move once it starts: a cell's time for each cell of the distance and of the offset.
  float MoveDuration() const;
  anim::SkeletonAnimation* ChosenSkeleton() const { return _skeletonAnimation; }

 protected:
  // The kind's tuning, read from the presentation parameters.
  struct Timing {
    float moveOffset = 0.0f;
    float cellDuration = 0.0f;
    float initialDelay = 0.0f;
  };
  virtual Timing RollTiming(const app::Match3PresentationParameters& parameters) const = 0;
  // Picks and shows the drawing of the side (`_skeletonAnimation`); a side it cannot roll along throws
  // std::out_of_range.
  virtual void ShowDrawing() = 0;
  // Turns the view towards its side once it stands on its cell; nothing by default.
  virtual void Orient() {}
  // What the chosen drawing plays as the roll sets off, and at its end.
  virtual void PlayRolling(anim::SkeletonAnimation& drawing) = 0;
  virtual const char* EndAnimationName() const = 0;

  void Awake() override;
  void Start() override;
  void OnDestroy() override { _move.Kill(); }

  board::Side _direction = board::Side::Null;
  bool _isVertical = false;
  anim::SkeletonAnimation* _skeletonAnimation = nullptr;

 private:
  void End();

  engine::Vector3 _initialPosition{};
  engine::Vector3 _destinationPosition{};
  std::int32_t _distance = 0;
  const app::Match3PresentationParameters* _parameters = nullptr;
  const board::LayoutsConfig* _layoutsConfig = nullptr;
  app::CoroutineHandler* _coroutineHandler = nullptr;
  tween::Tween _move;
};

}  // namespace tilvane::board_view
