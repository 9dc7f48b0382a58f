// Application-wide object of analytics and notifications.
// Its behaviour arrives with its feature. Until then the in-level tutorial's steps and the map tutorials'
// starts, steps and finishes are only recorded.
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

  // The map's tutorials: the first tutorial began, a numbered step was reached, a tutorial ended.
  void OnTutorialStart() { ++TutorialStarts; }
  void OnTutorialStep(std::int32_t step) { MapTutorialSteps.push_back(step); }
  void OnTutorialFinish() { ++TutorialFinishes; }
  int TutorialStarts = 0;
  int TutorialFinishes = 0;
  std::vector<std::int32_t> MapTutorialSteps;
};

}  // namespace tilvane::analytics
