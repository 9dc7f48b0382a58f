// The board view's shake: a damped spring on the board's root object. Each impact pushes the spring's velocity;
// every frame the spring pulls the root back to where it rests. Impacts are kept in order so that what pushed the
// board can be read back. The spring's constants come from the board's presentation tuning when it is bound.
#pragma once
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace tilvane::app {
struct Match3PresentationParameters;
}
namespace tilvane::di {
class Injector;
}

namespace tilvane::board_view {

class ShakeController : public engine::Component {
 public:
  // Pull towards rest per unit of offset, and the damping per unit of speed (per second).
  float stiffness = 180.0f;
  float damping = 14.0f;

  void Inject(di::Injector& in);
  void Start() override;
  void Update() override;

  void ApplyImpact(engine::Vector2 impulse);

  const std::vector<engine::Vector2>& Impulses() const { return _impulses; }
  engine::Vector2 Offset() const { return _offset; }

 private:
  engine::Vector3 _rest;
  engine::Vector2 _offset;
  engine::Vector2 _velocity;
  std::vector<engine::Vector2> _impulses;
};

}  // namespace tilvane::board_view
