// The reward pass, the season pass's twin: the pass event over the player's "RewardPassData", the
// RewardPassConfigs asset and the `miniSeasonPass` block of the live general configuration. Its own
// screens arrive with the reward pass's feature.
//
// Bound once for the application; main thread only.
#pragma once
#include "live_events/season_pass/BaseSeasonPassManager.h"

namespace tilvane::app {
struct RewardPassConfigs;
}

namespace tilvane::live_events {

class RewardPassManager : public BaseSeasonPassManager {
 public:
  void Inject(di::Injector& in);

  storage::SeasonPassBaseData* GetData() const override;
  const app::SeasonPassBaseConfigs* GetConfig() const override;
  LiveEventType GetEventType() const override { return LiveEventType::RewardPass; }
  // A progression line counting the reward pass items the level collected, without a cross.
  LiveEventWarningData GetWarningData(app::CoreLevelContext context, const LeaveWarningLevel& level) const override {
    (void)context;
    return {.shouldShowInMultipleWarning = true,
            .count = level.numberOfCollectedRewardPassItems,
            .multipleWarningType = LiveEventWarningType::Progression};
  }
  void InvokeUpdateCollectableRewardsNumber() override { OnCollectableRewardsNumberChanged.Invoke(); }
  void OnOnMainPopupClosed() override { OnMainPopupClosed.Invoke(); }

  std::uint64_t SubscribeToOnGoldenRewardPurchased(std::function<void()> action) override {
    return OnRPGoldenTicketPurchased.Add(std::move(action));
  }
  void UnSubscribeToOnGoldenRewardPurchased(std::uint64_t id) override { OnRPGoldenTicketPurchased.Remove(id); }

  // Raised once the golden ticket is bought (after its perks are given).
  core::Event<> OnRPGoldenTicketPurchased;
  core::Event<> OnCollectableRewardsNumberChanged;
  core::Event<> OnMainPopupClosed;

 protected:
  server::LiveEventBlockReceiver<Block>* GetReceiver() const override;
  const char* TypeName() const override { return "RewardPassManager"; }
  // The team gift of a bought ticket, of chat kind RewardPassReward, expiring at the event's deadline.
  void SendSpecialSeasonPassMessage() override;
  void InvokeOnGoldenTicketPurchased() override { OnRPGoldenTicketPurchased.Invoke(); }
  // The missions of kind RewardPassGoldenTicket.
  void AdvanceGoldenTicketMissions() override;

 private:
  const app::RewardPassConfigs* _config = nullptr;
};

}  // namespace tilvane::live_events
