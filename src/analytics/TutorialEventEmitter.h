// Application-wide object of analytics and notifications.
// Its behaviour arrives with its feature. Until then the in-level tutorial's steps are only recorded.
#pragma once
#include <cstdint>
#include <utility>
#include <vector>

namespace tilvane::analytics {

class TutorialEventEmitter {
 public:
  // A tutorial step of the level was reached; the step number equals the count of steps once it has finished.
  void OnTutorialStep(std::int32_t levelNumber, std::int32_t step) { TutorialSteps.emplace_back(levelNumber, step); }
  std::vector<std::pair<std::int32_t, std::int32_t>> TutorialSteps;
};

}  // namespace tilvane::analytics
