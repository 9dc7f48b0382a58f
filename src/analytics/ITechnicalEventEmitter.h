// One analytics service's technical events: the application opening. The technical family emitter passes
// every event to each bound service in binding order; a service overrides only the events it reports.
#pragma once

namespace tilvane::analytics {

class ITechnicalEventEmitter {
 public:
  virtual ~ITechnicalEventEmitter() = default;

  virtual void OnAppOpen() {}
  // Once per installation, before that start's OnAppOpen.
  virtual void OnFirstAppOpen() {}
};

}  // namespace tilvane::analytics
