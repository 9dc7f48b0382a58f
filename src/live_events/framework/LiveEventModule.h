// A part of a second-generation live event (hud button, scenario, popup, info popup, interface placement,
// leaderboard). The event makes its enabled modules through LiveEventModuleFactory when it initialises,
// asks each one at its gates and tells each one its state changes.
//
// A module's saved data is kept by the event under the module's fixed type name (TypeName), so renaming a
// class never loses it. The event owns its modules and outlives them.
#pragma once
#include <string_view>

#include "storage/EventState.h"

namespace tilvane::app {
struct LiveEventModuleConfig;
}

namespace tilvane::live_events {

class ModularLiveEvent;

class LiveEventModule {
 public:
  virtual ~LiveEventModule() = default;

  // The key of the module's saved data; fixed for each module type.
  virtual std::string_view TypeName() const = 0;

  // Called once, after the event made the module; `config` is the module's part of the event's configuration.
  virtual void Initialize(ModularLiveEvent& liveEvent, const app::LiveEventModuleConfig& config) {
    _liveEvent = &liveEvent;
    (void)config;
  }
  virtual void Dispose() {}

  virtual bool IsPreActiveAllowed() { return true; }
  virtual bool IsReadyToActivateAllowed() { return true; }
  virtual bool CanActivate() { return true; }
  virtual bool IsPostActiveAllowed() { return true; }
  // `isNew`: the timer has just moved the event into this state (Active or PostActive), rather than the
  // state being read back at start-up.
  virtual void OnStateChange(EventState state, bool isNew) {
    (void)state;
    (void)isNew;
  }

 protected:
  ModularLiveEvent* LiveEventOwner() const { return _liveEvent; }

 private:
  ModularLiveEvent* _liveEvent = nullptr;
};

}  // namespace tilvane::live_events
