// The tutorials of features whose screens are not in the game yet (the cat event).
// Each is a tutorial of its own name whose condition is false until its feature's
// screen arrives; starting one only runs the caller's completion action, so a host
// popup that asks anyway goes on at once. The manager sets and clears the running flag as for any other.
#pragma once
#include <functional>

#include "meta/flow/tutorials/ITutorial.h"

namespace tilvane::meta::flow::tutorials {

class FeatureTutorial : public ITutorial {
 public:
  [[nodiscard]] bool HasCondition() override { return false; }
  void StartTutorial(std::function<void()> onComplete) override {
    if (onComplete) onComplete();
  }
  void FinishTutorial() override {}
};

class CatEventTutorial final : public FeatureTutorial {};

}  // namespace tilvane::meta::flow::tutorials
