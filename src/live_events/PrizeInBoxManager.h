// The prize-in-box live event (first generation): a timed event played inside one popup on the map. A round
// costs coins, except the first one after each recharge period. The event activates from
// `PrizeInBoxConfig.minActivationLevel` and has no pre-active condition of its own; a new activation makes the
// free round due (the last free round is dated two days back) and clears the round count. Its schedule is the
// `prizeInBoxServerData` block of the live general configuration, taken through the block's receiver; its
// records live in MonetizationEventsData.
//
// Bound once for the application; main thread only.
#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "app/config/ShopItem.h"

#include "live_events/framework/LiveEventManager.h"

namespace tilvane::di {
class Injector;
}
namespace tilvane::storage {
class PlayerPrefsManager;
}
namespace tilvane::app {
struct PrizeInBoxConfig;
}
namespace tilvane::server {
class LiveEventConfigReceivers;
}
namespace tilvane::economy {
class ResourceManager;
}

namespace tilvane::live_events {

class ILiveEventScreens;

class PrizeInBoxManager : public LiveEventManager<LiveEventServerData> {
 public:
  ~PrizeInBoxManager() override;
  void Inject(di::Injector& in);
  void Initialize() override;

  // Takes a block only when its startTime and endTime are above 0, and re-initialises the event.
  void SaveLiveEventData(const LiveEventServerData& data) override;
  void SaveCustomParameters(const std::map<std::string, std::string>& parameters) override { (void)parameters; }
  void SetActivationData() override;
  void SaveData() override;
  bool CanActiveEvent() override;
  bool CanPreActiveEvent() override { return true; }
  void OnEventStart() override {}
  void OnEventPostActive() override {}
  void OnEventFinished() override {}
  // The prize in box has no kind of its own among the stored event kinds.
  LiveEventType GetEventType() const override { return LiveEventType::None; }
  // Played on the map only: never in a level.
  bool IsEventActiveInContext(app::CoreLevelContext context) const override {
    (void)context;
    return false;
  }
  bool IsActiveInCoreGame(app::CoreLevelContext context, bool value1) const override {
    (void)context;
    (void)value1;
    return false;
  }

  // Zero while a free round is available. Otherwise, once the recharge time has passed since the last free
  // round, makes the free round available (and the paid round count 0) and answers zero; else the time still
  // to wait.
  TimeSpan CheckForFreePlay();
  // The coins of the next round: `anotherRoundCost` at the rounds played, its last entry beyond the list.
  int GetNextRoundCost() const;
  // The collected rewards of a round: nothing for an empty list; otherwise the rewards screen shows them, the
  // jester is cleared, and once the player has collected them they are granted and `closePopup` runs.
  void GrantRewards(const std::vector<app::ShopItem>& items, std::function<void()> closePopup);

  // A jester was hit and not yet passed.
  bool IsJester = false;
  // The popup was opened since the game started; until then the map opens it by itself while active.
  bool IsEventShown = false;

 private:
  storage::PlayerPrefsManager* _playerPrefsManager = nullptr;
  const app::PrizeInBoxConfig* _config = nullptr;
  server::LiveEventConfigReceivers* _receivers = nullptr;
  economy::ResourceManager* _resourceManager = nullptr;
  ILiveEventScreens* _screens = nullptr;
  std::uint64_t _reinitializeSubscription = 0;
};

}  // namespace tilvane::live_events
