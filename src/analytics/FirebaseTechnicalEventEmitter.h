// The analytics service's app-open events.
#pragma once
#include "analytics/ITechnicalEventEmitter.h"

namespace tilvane::di {
class Injector;
}

namespace tilvane::analytics {

class FirebaseEventHelper;
class NuvelaEventHelper;

class FirebaseTechnicalEventEmitter final : public ITechnicalEventEmitter {
 public:
  void Inject(di::Injector& in);
  void OnAppOpen() override;
  void OnFirstAppOpen() override;

 private:
  // Both helpers start null, and no destructor here frees them; whoever uses them through this
  // emitter has to keep them alive.
  FirebaseEventHelper* _firebase = nullptr;
  NuvelaEventHelper* _nuvela = nullptr;
};

}  // namespace tilvane::analytics
