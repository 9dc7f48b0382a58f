// The endless treasure (a first-generation live event, unlocked at `endlessTreasureUnlockLevel`): while it
// runs the map opens its popup once by itself. Records in MonetizationEventsData; the schedule comes through
// the live configuration's `endlessTreasure` receiver. Application-wide; main thread only.
#pragma once
#include <cstdint>
#include <map>
#include <string>

#include "live_events/framework/LiveEventManager.h"

namespace tilvane::app {
struct EndlessTreasureConfig;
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

class EndlessTreasureManager : public live_events::LiveEventManager<live_events::LiveEventServerData> {
 public:
  ~EndlessTreasureManager() override;
  void Inject(di::Injector& in);
  void Initialize() override;

  void SaveLiveEventData(const live_events::LiveEventServerData& data) override;
  void SaveCustomParameters(const std::map<std::string, std::string>&) override {}
  // A new run opens by itself again and starts its packs from the beginning.
  void SetActivationData() override;
  void SaveData() override;
  bool CanActiveEvent() override;
  bool CanPreActiveEvent() override { return CanActiveEvent(); }
  void OnEventStart() override {}
  void OnEventPostActive() override {}
  void OnEventFinished() override {}
  live_events::LiveEventType GetEventType() const override { return live_events::LiveEventType::EndlessTreasure; }
  bool IsEventActiveInContext(app::CoreLevelContext) const override { return IsEventActive(); }
  bool IsActiveInCoreGame(app::CoreLevelContext, bool) const override { return false; }

  // The event runs and its automatic opening has not been done.
  bool CanShowPopUp() const;
  void SetAutoPopupShown();

 private:
  storage::PlayerPrefsManager* _prefs = nullptr;
  const app::EndlessTreasureConfig* _config = nullptr;
  server::LiveEventConfigReceivers* _receivers = nullptr;
  std::uint64_t _reinitializeSubscription = 0;
  bool _autoOpenDone = false;  // held here when no data object is bound
};

}  // namespace tilvane::economy
