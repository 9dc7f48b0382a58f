// The tutorials' analytics family. The start and the finish are passed to every service bound for
// ITutorialEventEmitter in binding order (a service's error stops the pass and is logged). The two forms of
// a step turn into the step table's records with the family-side logic; until then they, like the start and
// the finish, are also counted here.
#pragma once
#include <cstdint>
#include <utility>
#include <vector>

namespace tilvane::di {
class Injector;
}

namespace tilvane::analytics {

class ITutorialEventEmitter;

class TutorialEventEmitter {
 public:
  void Inject(di::Injector& in);

  // A tutorial step of the level was reached; the step number equals the count of steps once it has finished.
  void OnTutorialStep(std::int32_t levelNumber, std::int32_t step) { TutorialSteps.emplace_back(levelNumber, step); }
  std::vector<std::pair<std::int32_t, std::int32_t>> TutorialSteps;

  // The map's tutorials: the first tutorial began, a numbered step was reached, a tutorial ended.
  void OnTutorialStart();
  void OnTutorialStep(std::int32_t step) { MapTutorialSteps.push_back(step); }
  void OnTutorialFinish();
  int TutorialStarts = 0;
  int TutorialFinishes = 0;
  std::vector<std::int32_t> MapTutorialSteps;

 private:
  std::vector<ITutorialEventEmitter*> _eventEmitters;
};

}  // namespace tilvane::analytics
