// An analytics service's level events, sent to the recorder that stands in for the services.
#pragma once
#include "analytics/ICoreGameEventEmitter.h"
#include "analytics/ServiceEventSender.h"

namespace tilvane::analytics {

class RecordedCoreGameEventEmitter : public ICoreGameEventEmitter, public ServiceEventSender {
 public:
  using ServiceEventSender::ServiceEventSender;
  void Start(const board::LevelModel& level, app::CoreLevelContext context) override;
  void Exit(const board::LevelModel& level, int remainingMoves, app::CoreLevelContext context) override;
};

}  // namespace tilvane::analytics
