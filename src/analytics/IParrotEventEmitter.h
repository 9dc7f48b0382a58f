// The contract under which analytics and notifications binds several implementations; consumers receive
// them as a list in binding order.
#pragma once
#include <cstdint>
#include <string>

namespace tilvane::analytics {

// What every parrot event carries: the run's server event number and the streak reached.
struct ParrotEventParameters {
  std::int64_t eventNumber = 0;
  int currentStep = 0;
};

class IParrotEventEmitter {
 public:
  virtual ~IParrotEventEmitter() = default;
  // The run started; the run finished with `activityStep` level starts counted at the streak reached.
  virtual void OnStart(const ParrotEventParameters& parameters) { (void)parameters; }
  virtual void OnFinish(const ParrotEventParameters& parameters, int activityStep) {
    (void)parameters;
    (void)activityStep;
  }
};

}  // namespace tilvane::analytics
