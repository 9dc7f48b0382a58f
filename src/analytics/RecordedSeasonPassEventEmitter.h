// An analytics service's events of the season pass, each sent to the recorder that stands in for the services
// as its operation's name with the family and the arguments.
#pragma once
#include "analytics/ISeasonPassEventEmitter.h"
#include "analytics/ServiceEventSender.h"

namespace tilvane::analytics {

class RecordedSeasonPassEventEmitter : public ISeasonPassEventEmitter, public ServiceEventSender {
 public:
  using ServiceEventSender::ServiceEventSender;
  void OnPurchaseGoldenTicket(const std::string& sku) override;
  void OnClaimReward(bool isGoldenTicketReward, const app::RewardContent& rewardContent, int scenarioNumber) override;
};

}  // namespace tilvane::analytics
