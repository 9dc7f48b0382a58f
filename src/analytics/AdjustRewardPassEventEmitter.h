// The attribution service's events of the reward pass: each is one live-ops event sent with the reward pass's
// token (LiveOpsRewardPassToken) and the in-house parameters of NuvelaRewardPassEvent, every value as lower-case
// text; resource and chest claims add their source transactions. The service stand-in records the event under
// "Adjust" without the token. Without a token setting nothing is sent (one warning names the setting).
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "analytics/IRewardPassEventEmitter.h"
#include "analytics/NuvelaRewardPassEvent.h"
#include "analytics/ServiceEventSender.h"
#include "analytics/TransactionData.h"

namespace tilvane::analytics {

class AdjustRewardPassEventEmitter final : public IRewardPassEventEmitter, public ServiceEventSender {
 public:
  static constexpr const char* EventName = "liveops_rewardpass";

  AdjustRewardPassEventEmitter() : ServiceEventSender("Adjust") {}
  void Inject(di::Injector& in);

  void OnPurchaseGoldenTicket(const std::string& sku) override;
  void OnClaimReward(bool isGoldenTicketReward, const app::RewardContent& rewardContent, int scenarioNumber) override;

 private:
  void SendEvent(const NuvelaRewardPassEvent::Parameters& parameters, const std::vector<TransactionData>& transactions);
  bool HasToken();

  NuvelaRewardPassEvent* _nuvelaRewardPassEvent = nullptr;
  std::optional<bool> _hasToken;
};

}  // namespace tilvane::analytics
