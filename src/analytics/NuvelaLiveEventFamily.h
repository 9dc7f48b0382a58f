// What every in-house live-event family shares: the schema's helper, the player's data, and the live-event
// base (the live-event parameters of the event's stored server record and last event number).
#pragma once
#include "analytics/EventParameters.h"
#include "analytics/NuvelaEventHelper.h"
#include "storage/LiveEventClientData.h"
#include "storage/LiveEventServerData.h"

namespace tilvane::di {
class Injector;
}

namespace tilvane::analytics {

class NuvelaLiveEventFamily {
 public:
  NuvelaLiveEventFamily() = default;
  explicit NuvelaLiveEventFamily(NuvelaEventHelper& helper) : _helper(&helper) {}
  void Inject(di::Injector& in);

 protected:
  NuvelaEventHelper& Helper() const { return *_helper; }
  storage::PlayerPrefsManager& Prefs() const { return _helper->Prefs(); }
  EventParameters LiveBase(const live_events::LiveEventServerData& server,
                           const live_events::LiveEventClientData& client) const {
    return _helper->GetLiveOpsEventParameters(server, client.lastEventNumber);
  }
  // Whole hours from the client record's start to now.
  static int HoursSinceStart(const live_events::LiveEventClientData& client);
  int CurrentLevel() const { return _helper->CurrentLevel(); }

 private:
  NuvelaEventHelper* _helper = nullptr;
};

}  // namespace tilvane::analytics
