// A cotton candy cone rolling towards one side: it shows the drawing of that side, rolls from the cone's cell past
// the last cell of the roll by the move offset after the cone's initial delay, plays its end and goes after its
// destroy delay. The board never waits for it: hits and coverings are timed by the cone's mechanic from the same
// parameters.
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

class CottonCandyConeInASideController : public engine::Component {
 public:
  class Factory : public di::PlaceholderFactory<CottonCandyConeInASideController*, engine::Vector3, engine::Vector3,
                                                board::Side, std::int32_t> {};

  static constexpr const char* VerticalAnimation = "rolling_vertical";
  static constexpr const char* HorizontalAnimation = "rolling_horizontal";
  static constexpr const char* EndAnimation = "rolling_end";

  // Set by the template: one drawing per straight side.
  anim::SkeletonAnimation* topSkeletonAnimation = nullptr;
  anim::SkeletonAnimation* rightSkeletonAnimation = nullptr;
  anim::SkeletonAnimation* bottomSkeletonAnimation = nullptr;
  anim::SkeletonAnimation* leftSkeletonAnimation = nullptr;
  float destroyDelay = 0.0f;

  void Inject(di::Injector& in);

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
