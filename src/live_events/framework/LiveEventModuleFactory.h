// Makes the live-event modules by their slot in the event's configuration (hudButton, scenario, popup,
// infoPopup, uiPlacement, leaderboard). The libraries that implement modules register a maker per slot
// when the application is composed; a slot without one is refused. Application-wide; main thread.
#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "live_events/framework/LiveEventModule.h"

namespace tilvane::di {
class Injector;
}
namespace tilvane::server {
class ServerData;
}

namespace tilvane::live_events {

class TournamentHandler;
class ILiveEventPopups;
class ILiveEventHudButtons;
class ILiveEventScenarios;

class LiveEventModuleFactory {
 public:
  using Maker = std::function<std::unique_ptr<LiveEventModule>()>;

  // The framework's own modules: the popup, HUD-button and scenario modules when their lists are bound, the
  // info-popup and placement modules always, the leaderboard module when the server connection is bound.
  void Inject(di::Injector& in);
  void RegisterOwnModules(ILiveEventPopups* popups, ILiveEventHudButtons* buttons, ILiveEventScenarios* scenarios);

  // The slots of LiveEventModulesConfig, in its order.
  static constexpr std::string_view Slots[] = {"hudButton", "scenario", "popup", "infoPopup", "uiPlacement",
                                               "leaderboard"};

  // Replaces the maker of a slot.
  void Register(std::string slot, Maker maker);
  bool IsRegistered(std::string_view slot) const;
  // Throws std::invalid_argument for a slot without a maker.
  std::unique_ptr<LiveEventModule> Create(std::string_view slot) const;

 private:
  std::map<std::string, Maker, std::less<>> _makers;
};

}  // namespace tilvane::live_events
