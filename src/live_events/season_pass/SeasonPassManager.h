// The season pass: the pass event over the player's "SeasonPassData", the SeasonPassConfigs asset and the
// `seasonPassServerData` block of the live general configuration. Its items are placed on the board first
// when both passes run.
//
// Bound once for the application; main thread only.
#pragma once
#include "live_events/season_pass/BaseSeasonPassManager.h"

namespace tilvane::app {
struct SeasonPassConfigs;
}

namespace tilvane::live_events {

class SeasonPassManager : public BaseSeasonPassManager {
 public:
  void Inject(di::Injector& in);

  storage::SeasonPassBaseData* GetData() const override;
  const app::SeasonPassBaseConfigs* GetConfig() const override;
  LiveEventType GetEventType() const override { return LiveEventType::SeasonPass; }
  // A progression line counting the season pass items the level collected, without a cross.
  LiveEventWarningData GetWarningData(app::CoreLevelContext context, const LeaveWarningLevel& level) const override {
    (void)context;
    return {.shouldShowInMultipleWarning = true,
            .count = level.numberOfCollectedSeasonPassItems,
            .multipleWarningType = LiveEventWarningType::Progression};
  }
  void InvokeUpdateCollectableRewardsNumber() override { OnCollectableRewardsNumberChanged.Invoke(); }
  void OnOnMainPopupClosed() override { OnMainPopupClosed.Invoke(); }

  std::uint64_t SubscribeToOnGoldenRewardPurchased(std::function<void()> action) override {
    return OnSPGoldenTicketPurchased.Add(std::move(action));
  }
  void UnSubscribeToOnGoldenRewardPurchased(std::uint64_t id) override { OnSPGoldenTicketPurchased.Remove(id); }

  // The pass's decorations leave the map: its map tasks are reset; a failure is ignored.
  void ResetDecorationItems();

  // Raised once the golden ticket is bought (after its perks are given).
  core::Event<> OnSPGoldenTicketPurchased;
  core::Event<> OnCollectableRewardsNumberChanged;
  core::Event<> OnMainPopupClosed;

 protected:
  server::LiveEventBlockReceiver<Block>* GetReceiver() const override;
  const char* TypeName() const override { return "SeasonPassManager"; }
  // The team gift of a bought ticket, of chat kind SeasonPassReward, expiring at the event's deadline.
  void SendSpecialSeasonPassMessage() override;
  void InvokeOnGoldenTicketPurchased() override { OnSPGoldenTicketPurchased.Invoke(); }
  // The missions of kind SeasonPassGoldenTicket.
  void AdvanceGoldenTicketMissions() override;

 private:
  const app::SeasonPassConfigs* _config = nullptr;
};

}  // namespace tilvane::live_events
