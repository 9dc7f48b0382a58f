// The analytics service's tutorial flags: its start and its end (not its steps).
#pragma once
#include "analytics/ITutorialEventEmitter.h"

namespace tilvane::di {
class Injector;
}

namespace tilvane::analytics {

class FirebaseEventHelper;
class NuvelaEventHelper;

class FirebaseTutorialEventEmitter final : public ITutorialEventEmitter {
 public:
  void Inject(di::Injector& in);
  void OnTutorialStart() override;
  void OnTutorialFinish() override;
  void OnTutorialStep(const TutorialStepAnalyticData&) override {}

 private:
  FirebaseEventHelper* _firebase = nullptr;
  NuvelaEventHelper* _nuvela = nullptr;
};

}  // namespace tilvane::analytics
