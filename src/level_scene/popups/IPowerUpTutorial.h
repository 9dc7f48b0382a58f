// The power-up tutorial that the pre-level popup starts on its power-up buttons. The map's tutorials run it
// (meta::TutorialManager); the composition binds them under this interface.
#pragma once
#include <string>

namespace tilvane::engine {
class Transform;
}

namespace tilvane::level {

class IPowerUpTutorial {
 public:
  virtual ~IPowerUpTutorial() = default;
  // Due on the level from which the power-ups unlock, until it has been done once.
  virtual bool HasPowerUpTutorial() const = 0;
  // Plays `animation` on the buttons' container; the tutorial then counts as done.
  virtual void StartPowerUpTutorial(engine::Transform& buttonsContainer, const std::string& animation) = 0;
};

}  // namespace tilvane::level
