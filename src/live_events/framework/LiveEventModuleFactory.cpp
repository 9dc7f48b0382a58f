/*
 * Keeps a map from slot name to maker function and runs the maker of a requested slot to produce a
 * fresh module. Inject gathers the bound dependencies and registers the makers, so it has to run
 * before Create can serve these slots. The makers capture raw pointers, so the injected objects
 * must still exist whenever Create runs.
 */
#include "live_events/framework/LiveEventModuleFactory.h"

#include <stdexcept>

#include "live_events/framework/ILiveEventHudButtons.h"
#include "live_events/framework/ILiveEventPopups.h"
#include "live_events/framework/ILiveEventScenarios.h"
#include "live_events/framework/LiveEventHudButtonModule.h"
#include "live_events/framework/LiveEventInfoPopupModule.h"
#include "live_events/framework/LiveEventLeaderboardModule.h"
#include "live_events/framework/LiveEventPopupModule.h"
#include "live_events/framework/LiveEventScenarioModule.h"
#include "live_events/framework/LiveEventUIPlacementModule.h"
#include "live_events/framework/TournamentHandler.h"
#include "platform/di/Injector.h"
#include "server/ServerData.h"

namespace tilvane::live_events {

void LiveEventModuleFactory::Inject(di::Injector& in) {
  server::ServerData* serverData = nullptr;
  TournamentHandler* tournaments = nullptr;
  ILiveEventPopups* popups = nullptr;
  ILiveEventHudButtons* buttons = nullptr;
  ILiveEventScenarios* scenarios = nullptr;
  in.Optional(serverData).Optional(tournaments).Optional(popups).Optional(buttons).Optional(scenarios);
  RegisterOwnModules(popups, buttons, scenarios);
  // Comes after RegisterOwnModules, so a missing server connection costs only the leaderboard
  // slot.
  if (!serverData) return;
  Register("leaderboard", [serverData, tournaments] {
    return std::make_unique<LiveEventLeaderboardModule>(serverData, tournaments, LiveEventLeaderboardModuleConfig{});
  });
}

// A null list leaves its slot as it was, so Create throws for that slot unless another maker was
// registered.
void LiveEventModuleFactory::RegisterOwnModules(ILiveEventPopups* popups, ILiveEventHudButtons* buttons,
                                                ILiveEventScenarios* scenarios) {
  if (popups) Register("popup", [popups] { return std::make_unique<LiveEventPopupModule>(popups); });
  if (buttons) Register("hudButton", [buttons] { return std::make_unique<LiveEventHudButtonModule>(buttons); });
  if (scenarios)
    Register("scenario", [scenarios] { return std::make_unique<LiveEventScenarioModule>(scenarios); });
  Register("infoPopup", [] { return std::make_unique<LiveEventInfoPopupModule>(); });
  Register("uiPlacement", [] { return std::make_unique<LiveEventUIPlacementModule>(); });
}

void LiveEventModuleFactory::Register(std::string slot, Maker maker) { _makers[std::move(slot)] = std::move(maker); }

// The map's transparent comparator lets find take the string_view without building a std::string.
bool LiveEventModuleFactory::IsRegistered(std::string_view slot) const { return _makers.find(slot) != _makers.end(); }

std::unique_ptr<LiveEventModule> LiveEventModuleFactory::Create(std::string_view slot) const {
  const auto found = _makers.find(slot);
  // A slot registered with an empty std::function counts as registered but is refused here, before
  // the call that would throw bad_function_call.
  if (found == _makers.end() || !found->second)
    throw std::invalid_argument("[LiveEventModuleFactory]: no live-event module for " + std::string(slot));
  auto module = found->second();
  // Turns a maker's null result into an exception, so callers can use the returned module without
  // a null check.
  if (!module) throw std::invalid_argument("[LiveEventModuleFactory]: the maker of " + std::string(slot) + " made none");
  return module;
}

}  // namespace tilvane::live_events
