// The kitchen's clock and walls: a touch on the clock, once the room is renovated, shows the time pop-up for
// five seconds; a touch on a wall switches the walls between blue and white, blue first.
#pragma once
#include "platform/async/Task.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace tilvane::engine {
class Collider2D;
class GameObject;
}  // namespace tilvane::engine

namespace tilvane::app {

class ascripts final : public engine::Component {
 public:
  engine::GameObject* TimeMiniPop = nullptr;
  engine::GameObject* stateAfter = nullptr;  // the renovated room; the clock answers only while it shows
  engine::GameObject* walls = nullptr;
  engine::GameObject* KitchenWallShadow = nullptr;
  engine::GameObject* KitchenWallUp = nullptr;
  // The wall looks, as the tint their sprites are drawn with.
  engine::Color wallWhite = engine::Color::White();
  engine::Color wallBlue{0.55f, 0.75f, 0.95f, 1.0f};
  engine::Collider2D* clockCollider = nullptr;

  int wallMaterialID = 2;  // 1 blue, 2 white

  static constexpr float TimePopSeconds = 5.0f;

  void OnClockClick();
  void OnWallClick();

 private:
  async::Task<> ShowTime();
  void PaintWalls(engine::Color look);

  async::Task<> _timePop;  // ends with the script
};

}  // namespace tilvane::app
