// The help-teammate live event: a timed event of levels played for a teammate (the level context
// HelpTeamMate). It activates without conditions, keeps its schedule and client record in the player's team
// data (ClanData) and answers the level's live-event questions for exactly that context, whether the event
// itself runs or not. Its schedule is the helpTeammate block of the live general configuration (through its
// receiver) or the developer panel's. Application-wide; main thread only.
#pragma once
#include <map>
#include <string>

#include "app/config/CoreLevelContext.h"
#include "live_events/framework/LiveEventManager.h"

namespace tilvane::di {
class Injector;
}
namespace tilvane::server {
class LiveEventConfigReceivers;
}
namespace tilvane::storage {
class ClanData;
class PlayerPrefsManager;
}  // namespace tilvane::storage

namespace tilvane::social {

class HelpTeammateEventManager : public live_events::LiveEventManager<live_events::LiveEventServerData> {
 public:
  ~HelpTeammateEventManager() override;
  void Inject(di::Injector& in);
  // Sets the base up with the stored schedule and client record.
  void Initialize() override;

  // A schedule whose start and end are both after the epoch replaces the stored one; any other is ignored.
  void SaveLiveEventData(const live_events::LiveEventServerData& liveEventServerData) override;
  // A new activation shows the event's tutorial again; the parameters themselves are not read.
  void SaveCustomParameters(const std::map<std::string, std::string>& parameters) override;
  void SetActivationData() override {}
  void SaveData() override;
  bool CanActiveEvent() override { return true; }
  bool CanPreActiveEvent() override { return true; }
  void OnEventStart() override {}
  void OnEventPostActive() override {}
  void OnEventFinished() override {}
  live_events::LiveEventType GetEventType() const override { return live_events::LiveEventType::HelpTeammate; }
  bool IsEventActiveInContext(app::CoreLevelContext context) const override {
    return context == app::CoreLevelContext::HelpTeamMate;
  }
  bool IsActiveInCoreGame(app::CoreLevelContext context, bool value1) const override {
    (void)value1;
    return IsEventActiveInContext(context);
  }

 private:
  storage::PlayerPrefsManager* _playerPrefsManager = nullptr;
  storage::ClanData* _data = nullptr;
  server::LiveEventConfigReceivers* _receivers = nullptr;
  core::Event<const live_events::LiveEventServerData&>::Id _reinitializeSubscription = 0;
};

}  // namespace tilvane::social
