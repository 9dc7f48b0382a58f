// The fashion game's screens on the map, as far as the idle map's automatic actions ask for them: whether its
// activation scenario waits, and starting it. The scenario arrives with the event; until then it is due when
// a test or tool says so, and starting it only marks it played.
#pragma once

namespace tilvane::meta {

class FashionGameMetaManager {
 public:
  virtual ~FashionGameMetaManager() = default;
  virtual bool ShouldPlayActivationScenario() { return IsActivationScenarioDue; }
  virtual void StartActivationScenario() {
    IsActivationScenarioDue = false;
    ++ActivationScenariosStarted;
  }

  bool IsActivationScenarioDue = false;
  int ActivationScenariosStarted = 0;
};

}  // namespace tilvane::meta
