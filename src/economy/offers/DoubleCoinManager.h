// The double-coin event (a first-generation live event, unlocked at `doubleCoinUnlockLevel`): while it runs
// the map shows its popup, where the player takes the coupon; in the event's post-active phase coin packs
// bought with the coupon in use grant `doubleCoinCoefficient` times their coins (the shop asks HasDoubleCoin
// and GetDoubleCoinCoefficient through its feature hooks). Records in MonetizationEventsData; the schedule
// comes through the live configuration's `doubleCoin` receiver.
//
// Application-wide (the UI kit's amount labels read it as well). Main thread only.
#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "live_events/framework/LiveEventManager.h"

namespace tilvane::app {
struct ShopLiveopsConfig;
}
namespace tilvane::di {
class Injector;
}
namespace tilvane::server {
class LiveEventConfigReceivers;
}
namespace tilvane::storage {
class PlayerPrefsManager;
}

namespace tilvane::economy {

class DoubleCoinManager : public live_events::LiveEventManager<live_events::LiveEventServerData> {
 public:
  ~DoubleCoinManager() override;
  void Inject(di::Injector& in);
  void Initialize() override;
  // A state set by the developer's switch holds: the schedule's timer does not run then.
  void Tick() override;

  void SaveLiveEventData(const live_events::LiveEventServerData& data) override;
  void SaveCustomParameters(const std::map<std::string, std::string>&) override {}
  // A new run starts with the coupon unused and the activation scenario not yet shown.
  void SetActivationData() override;
  void SaveData() override;
  bool CanActiveEvent() override;
  bool CanPreActiveEvent() override { return CanActiveEvent(); }
  void OnEventStart() override {}
  void OnEventPostActive() override {}
  // The coupon is spent with the run.
  void OnEventFinished() override { SetCouponInUse(false); }
  live_events::LiveEventType GetEventType() const override { return live_events::LiveEventType::DoubleCoin; }
  bool IsEventActiveInContext(app::CoreLevelContext) const override { return IsEventActive(); }
  bool IsActiveInCoreGame(app::CoreLevelContext, bool) const override { return false; }

  // The coupon is in use and the event is in its post-active phase.
  bool HasDoubleCoin() const;
  int GetDoubleCoinCoefficient() const;
  // The map may open the event's popup: the event runs.
  bool CanShowPopUp() const { return IsEventActive(); }
  bool IsCouponInUse() const;
  void SetCouponInUse(bool inUse);

  // The developer panel's (and the kit's tests') switch: doubled coins at `coefficient` from now on, or off.
  void SetDoubleCoin(bool active, int coefficient = 2);

 private:
  storage::PlayerPrefsManager* _prefs = nullptr;
  const app::ShopLiveopsConfig* _config = nullptr;
  server::LiveEventConfigReceivers* _receivers = nullptr;
  std::uint64_t _reinitializeSubscription = 0;
  bool _forced = false;
  bool _couponInUse = false;  // held here when no data object is bound
  std::optional<int> _coefficient;
};

}  // namespace tilvane::economy
