// The growing retry delay of the backend connection: the first retry waits `reconnectionDelay`, each
// further one `reconnectionDelayIncreaseStep` longer, up to `maxReconnectionDelay` (milliseconds, from
// the design configuration). A success sets it back.
#pragma once

namespace tilvane::app {
struct DesignConfigs;
}

namespace tilvane::server {

class ReconnectionDelay {
 public:
  // The next delay in milliseconds, never below 1.
  int Next(const app::DesignConfigs& configs);
  void Reset() { _delay = 1; }
  int Current() const { return _delay; }

 private:
  int _delay = 1;
};

}  // namespace tilvane::server
