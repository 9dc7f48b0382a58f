// A rainbow that sends a ray to each target in turn, `delayPerRay` apart, then clears the sky five seconds
// after the last ray set off and starts again, for as long as it lives.
#pragma once
#include <string>
#include <vector>

#include "platform/async/Task.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"

namespace tilvane::engine {
class GameObject;
}

namespace tilvane::app {

class RainbowRayManager final : public engine::Component {
 public:
  // Template paths of the rainbow and of one ray, whose root carries a RainbowRay. A missing template is
  // logged and leaves its object out.
  std::string rainbowPref;
  std::string rainbowRayPref;
  engine::Vector2 rainbowPosition;
  std::vector<engine::Vector2> targetsList;
  std::vector<engine::Ref<engine::GameObject>> raysObjectList;  // own: one entry per target
  float delayPerRay = 0.0f;  // seconds

  // How long the sky stays lit after the last ray set off.
  static constexpr float HoldSeconds = 5.0f;

  const engine::Ref<engine::GameObject>& Rainbow() const { return _rainbow; }

 protected:
  void Start() override;

 private:
  async::Task<> Loop();
  void Spawn();
  void Clear();

  engine::Ref<engine::GameObject> _rainbow;
  async::Task<> _loop;  // ends with the manager
};

}  // namespace tilvane::app
