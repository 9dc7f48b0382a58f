// The divider lines of the super ball's progress bar: with N wins to the ball, N - 1 lines split the bar from
// startPosition to endPosition into N equal steps (local positions in `container`); a target of one win has a
// single line at startPosition. Made once, when the bar starts.
#pragma once
#include <string>
#include <vector>

#include "platform/di/IInjectable.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace tilvane::engine {
class Transform;
}

namespace tilvane::live_events {

class SuperBallManager;

class SuperBallProgressbarInstantiator : public engine::Component, public di::IInjectable {
 public:
  void Inject(di::Injector& in) override;

  // Set by the template: the line's template path (a plain object when it has none), the bar's ends and the
  // lines' parent (this object when unset).
  std::string dividerLine;
  engine::Vector3 startPosition{};
  engine::Vector3 endPosition{};
  engine::Transform* container = nullptr;

  // The local positions of the lines for a target of `winCountToActivate` wins.
  static std::vector<engine::Vector3> LinePositions(int winCountToActivate, engine::Vector3 start, engine::Vector3 end);
  const std::vector<engine::GameObject*>& Lines() const { return _lines; }

 protected:
  void Start() override;

 private:
  SuperBallManager* _superBallManager = nullptr;
  std::vector<engine::GameObject*> _lines;
};

}  // namespace tilvane::live_events
