// The board view's shake: a spring on the board's root object, fed by impacts. An impact's energy is not
// applied at once but released over `impactDuration`; each frame the released energy pushes the velocity,
// the spring pulls the root back to its rest at the origin and the damper slows it. Frames longer than
// 0.1 s count as 0.1 s, so a hitch never throws the board off. While locked the shake is frozen and
// ignores impacts; unlocking starts again from where the root is, at rest. Impacts are kept in order so
// that what pushed the board can be read back. The spring's constants come from the board's presentation
// tuning when it is bound.
#pragma once
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace tilvane::di {
class Injector;
}

namespace tilvane::board_view {

class ShakeController : public engine::Component {
 public:
  // Set applyImpact to have the next frame apply impactEnergy once.
  bool applyImpact = false;
  engine::Vector2 impactEnergy;
  // How strongly released energy pushes the velocity, and the seconds an impact's energy takes to release.
  float impactIntensity = 1.0f;
  float impactDuration = 0.1f;
  // The pull back to rest per unit of offset, and the share of the velocity damped per second.
  float springStrength = 800.0f;
  float damperIntensity = 8.0f;

  static constexpr float MaxFrameSeconds = 0.1f;

  void Inject(di::Injector& in);
  void Update() override;

  void ApplyImpact(engine::Vector2 energy);
  void SetLock(bool locked);

  bool IsLocked() const { return _isLocked; }
  const std::vector<engine::Vector2>& Impulses() const { return _impulses; }
  engine::Vector2 Offset() const { return _position; }
  engine::Vector2 Velocity() const { return _velocity; }
  engine::Vector2 Energy() const { return _energy; }

 private:
  engine::Vector2 _position;
  engine::Vector2 _velocity;
  engine::Vector2 _energy;
  engine::Vector2 _impactRate{1.0f, 1.0f};
  bool _isLocked = false;
  std::vector<engine::Vector2> _impulses;
};

}  // namespace tilvane::board_view
