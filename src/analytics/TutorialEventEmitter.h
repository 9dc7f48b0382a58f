// The tutorials' analytics family. The start and the finish are passed to every service bound for
// ITutorialEventEmitter in binding order (a service's error stops the pass and is logged). A level's step
// (level number and step) and a map tutorial's step (its index) become the record of the tutorial step table
// and are passed on; a step without a record sends nothing. Every call is also counted here.
#pragma once
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "analytics/TutorialStepAnalyticData.h"

namespace tilvane::di {
class Injector;
}

namespace tilvane::analytics {

class ITutorialEventEmitter;

class TutorialEventEmitter {
 public:
  void Inject(di::Injector& in);

  // A tutorial step of the level was reached; the step number equals the count of steps once it has finished.
  void OnTutorialStep(std::int32_t levelNumber, std::int32_t step);
  std::vector<std::pair<std::int32_t, std::int32_t>> TutorialSteps;

  // The map's tutorials: the first tutorial began, a numbered step was reached, a tutorial ended.
  void OnTutorialStart();
  void OnTutorialStep(std::int32_t step);
  void OnTutorialFinish();
  int TutorialStarts = 0;
  int TutorialFinishes = 0;
  std::vector<std::int32_t> MapTutorialSteps;

  // The step table's index of a level's tutorial step; -1 for a pair without one.
  static int GetIndex(int levelNumber, int tutorialStep);
  // The step table's record of an index; nullopt when the table has none.
  static std::optional<TutorialStepAnalyticData> GetData(int index);

 private:
  std::vector<ITutorialEventEmitter*> _eventEmitters;
};

}  // namespace tilvane::analytics
