// Adjust's events of the season pass (rewards that bring resources with their transactions): each is the in-house family's map, sent under the event's live-event token.
#pragma once
#include <string>

#include "analytics/ISeasonPassEventEmitter.h"

namespace tilvane::di {
class Injector;
}

namespace tilvane::analytics {

class AdjustEventHelper;
struct AdjustEventConstants;
class NuvelaSeasonPassEvent;

class AdjustSeasonPassEventEmitter final : public ISeasonPassEventEmitter {
 public:
  AdjustSeasonPassEventEmitter() = default;
  AdjustSeasonPassEventEmitter(AdjustEventHelper& helper, NuvelaSeasonPassEvent& family, const AdjustEventConstants& tokens)
      : _helper(&helper), _family(&family), _tokens(&tokens) {}
  void Inject(di::Injector& in);
  void OnPurchaseGoldenTicket(const std::string& sku) override;
  void OnClaimReward(bool isGoldenTicketReward, const app::RewardContent& rewardContent, int scenarioNumber) override;

 private:
  const std::string& Token() const;

  AdjustEventHelper* _helper = nullptr;
  NuvelaSeasonPassEvent* _family = nullptr;
  const AdjustEventConstants* _tokens = nullptr;
};

}  // namespace tilvane::analytics
