// The second attribution service's level event: a level achieved, with the attempts it took.
#pragma once
#include "analytics/ICoreGameEventEmitter.h"

namespace tilvane::di {
class Injector;
}

namespace tilvane::analytics {

class AppsFlyerEventEmitter;

class CoreLevelAnalyticsData;

class AppsFlyerCoreGameEventEmitter final : public ICoreGameEventEmitter {
 public:
  void Inject(di::Injector& in);
  void Win(const board::LevelModel& level, std::int32_t remainingMoves, std::int32_t coinReward,
           app::CoreLevelContext context) override;

 private:
  AppsFlyerEventEmitter* _appsFlyer = nullptr;
  const CoreLevelAnalyticsData* _data = nullptr;
};

}  // namespace tilvane::analytics
