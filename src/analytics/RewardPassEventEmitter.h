// The reward pass's analytics family, in its least form: each call goes as one event to the recorder that
// stands in for the services (service "RewardPass"); without a recorder (narrow compositions) nothing is sent.
// Application-wide; main thread only.
#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "app/config/RewardContent.h"
#include "app/config/ShopItem.h"
#include "platform/di/Injector.h"
#include "platform/services/AnalyticsRecorder.h"

namespace tilvane::analytics {

class RewardPassEventEmitter {
 public:
  static constexpr const char* Service = "RewardPass";

  void Inject(di::Injector& in) { in.Optional(_recorder); }

  void OnPurchaseGoldenTicket(const std::string& sku) { Send("purchase_golden_ticket", {{"sku", sku}}); }
  // `scenarioNumber` is the played task of a scenario reward, else -1.
  void OnClaimReward(bool isGoldenTicketReward, const app::RewardContent& rewardContent, int scenarioNumber) {
    Send("claim_reward", {{"isGoldenTicketReward", isGoldenTicketReward},
                          {"rewardType", std::int64_t{static_cast<int>(rewardContent.rewardType)}},
                          {"resourceType", std::int64_t{static_cast<int>(rewardContent.resourceType)}},
                          {"amount", std::int64_t{rewardContent.amount}},
                          {"scenarioNumber", std::int64_t{scenarioNumber}}});
  }
  // Reported as a golden chest reward of the items.
  void OnClaimFinalChestReward(const std::vector<app::ShopItem>& items) {
    app::RewardContent chest;
    chest.rewardType = app::RewardType::Chest;
    chest.chestItems = items;
    OnClaimReward(true, chest, -1);
  }

 private:
  void Send(const char* eventName, std::vector<std::pair<std::string, services::AnalyticsEvent::Value>> parameters) {
    if (_recorder) _recorder->Record({Service, eventName, std::move(parameters)});
  }

  services::AnalyticsRecorder* _recorder = nullptr;
};

}  // namespace tilvane::analytics
