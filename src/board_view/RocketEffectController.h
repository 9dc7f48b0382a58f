// One half of a rocket's line: it turns to face its way, flies to the last cell its line reached (a little past
// it, by the warhead's offset) and goes when the flight ends. When a blocking piece ended the line, its visible
// parts vanish as the line reaches that piece, so it seems to stop there while its unseen view finishes the
// move. A half whose line hit nothing shows nothing and goes at once. The board never waits for it.
#pragma once
#include "board/presentation/EffectData.h"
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
namespace tilvane::engine {
class GameObject;
}

namespace tilvane::board_view {

class RocketEffectController : public engine::Component {
 public:
  class Factory : public di::PlaceholderFactory<RocketEffectController*, board::RocketEffectData> {};

  // Set by the template; any may be missing.
  anim::SkeletonAnimation* skeletonAnimation = nullptr;
  engine::GameObject* trail = nullptr;
  engine::GameObject* flame = nullptr;

  void Inject(di::Injector& in);

  // Degrees about z for a straight side (Right 0, Top 90, Left 180, Bottom 270), and its unit step; any other
  // side throws std::out_of_range.
  static float DirectionAngle(board::Side direction);
  static engine::Vector2 DirectionVector(board::Side direction);
  // Cells from the origin to the last cell (none when the line hit nothing and the half shows nothing).
  static int CellsTravelled(const board::RocketEffectData& data);

  const board::RocketEffectData& Data() const { return _data; }
  // Where the flight ends: the last cell, plus the warhead's offset along the way.
  engine::Vector3 Destination() const;
  // Seconds the flight takes once it leaves (it leaves after the line's initial delay).
  float FlightDuration() const;

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  engine::Vector2 WarheadOffset() const;
  void HideAtDestination();

  board::RocketEffectData _data{};
  const app::Match3PresentationParameters* _parameters = nullptr;
  const board::LayoutsConfig* _layouts = nullptr;
  app::CoroutineHandler* _coroutineHandler = nullptr;
  tween::Tween _move;
};

}  // namespace tilvane::board_view
