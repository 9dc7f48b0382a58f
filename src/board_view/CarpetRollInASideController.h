// A carpet roll unrolling towards one side: from the roll's cell it travels past the last cell it reached by the
// roll's move offset, playing its start, loop and end, then goes after its destroy delay. The template's drawing
// rolls right or up; left and down mirror it. The board never waits for it: carpet and hits are timed by the roll
// mechanic from the same parameters.
#pragma once
#include <cstdint>

#include "board/model/data/Side.h"
#include "platform/di/Injector.h"
#include "platform/di/PlaceholderFactory.h"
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

class CarpetRollInASideController : public engine::Component {
 public:
  class Factory : public di::PlaceholderFactory<CarpetRollInASideController*, engine::Vector3, engine::Vector3,
                                                board::Side, std::int32_t> {};

  static constexpr const char* StartAnimation = "action_start";
  static constexpr const char* LoopAnimation = "action_loop";
  static constexpr const char* EndAnimation = "action_end";

  // Set by the template.
  anim::SkeletonAnimation* verticalSkeletonAnimation = nullptr;
  anim::SkeletonAnimation* horizontalSkeletonAnimation = nullptr;
  float destroyDelay = 0.0f;

  void Inject(di::Injector& in);

  // The scale that turns the drawing towards the side: Right and Top as drawn, Left mirrored across, Bottom
  // upside down; any other side throws std::out_of_range.
  static engine::Vector3 ScaleFor(board::Side side);
  // Where the roll stops: the destination plus the move offset in slot widths along the side.
  engine::Vector3 Destination() const;
  // Seconds of the move once it starts: a cell's time for each cell of the distance and of the offset.
  float MoveDuration() const;
  anim::SkeletonAnimation* ChosenSkeleton() const { return _skeletonAnimation; }

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override { _move.Kill(); }

 private:
  void End();

  engine::Vector3 _initialPosition{};
  engine::Vector3 _destinationPosition{};
  board::Side _direction = board::Side::Null;
  std::int32_t _distance = 0;
  const app::Match3PresentationParameters* _parameters = nullptr;
  const board::LayoutsConfig* _layoutsConfig = nullptr;
  app::CoroutineHandler* _coroutineHandler = nullptr;
  anim::SkeletonAnimation* _skeletonAnimation = nullptr;
  bool _isVertical = false;
  tween::Tween _move;
};

}  // namespace tilvane::board_view
