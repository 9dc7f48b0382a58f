// The game-analytics service's tutorial steps, as design events "Tutorial:<source>:<step>".
#pragma once

#include "analytics/ITutorialEventEmitter.h"

namespace tilvane::di {
class Injector;
}

namespace tilvane::analytics {

class GameAnalyticsHelper;

class GameAnalyticsTutorialEventEmitter final : public ITutorialEventEmitter {
 public:
  void Inject(di::Injector& in);
  void OnTutorialStart() override {}
  void OnTutorialFinish() override {}
  void OnTutorialStep(const TutorialStepAnalyticData& data) override;

 private:
  GameAnalyticsHelper* _helper = nullptr;
};

}  // namespace tilvane::analytics
