// An analytics service's mini-game events, sent to the recorder that stands in for the services.
#pragma once
#include "analytics/IMiniGameEvenEmitter.h"
#include "analytics/ServiceEventSender.h"

namespace tilvane::analytics {

class RecordedMiniGameEventEmitter : public IMiniGameEvenEmitter, public ServiceEventSender {
 public:
  using ServiceEventSender::ServiceEventSender;
  void OnLoadMatch(int loseCount, std::optional<int> levelNumber) override;
  void OnWinLevel(bool isSkipped, int retryCount, std::optional<int> levelNumber) override;
  void OnLoseLevel(int retryCount, std::optional<int> levelNumber) override;
  void OnExit(std::optional<int> levelNumber) override;
};

}  // namespace tilvane::analytics
