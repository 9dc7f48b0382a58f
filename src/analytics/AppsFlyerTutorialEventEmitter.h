// The second attribution service's tutorial event: the tutorial completed.
#pragma once
#include "analytics/ITutorialEventEmitter.h"

namespace tilvane::di {
class Injector;
}

namespace tilvane::analytics {

class AppsFlyerEventEmitter;

class AppsFlyerTutorialEventEmitter final : public ITutorialEventEmitter {
 public:
  void Inject(di::Injector& in);
  void OnTutorialStart() override {}
  void OnTutorialFinish() override;
  void OnTutorialStep(const TutorialStepAnalyticData&) override {}

 private:
  AppsFlyerEventEmitter* _appsFlyer = nullptr;
};

}  // namespace tilvane::analytics
