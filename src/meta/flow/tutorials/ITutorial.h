// The shape every map tutorial shares. Tutorials are made by the map scene's container and reached only
// through TutorialManager, which asks `HasCondition` and calls `StartTutorial`; a tutorial ends itself and
// clears the scene's running flag through the manager. Main thread only.
#pragma once
#include <functional>

namespace tilvane::meta::flow::tutorials {

class ITutorial {
 public:
  virtual ~ITutorial() = default;
  // Whether the tutorial should be shown now.
  [[nodiscard]] virtual bool HasCondition() = 0;
  // Begins the tutorial; `onComplete` (may be empty) is the caller's and runs when it finishes.
  virtual void StartTutorial(std::function<void()> onComplete) = 0;
  virtual void FinishTutorial() = 0;
};

}  // namespace tilvane::meta::flow::tutorials
