#include "server/ReconnectionDelay.h"

#include <algorithm>

#include "app/config/DesignConfigs.h"

namespace tilvane::server {

int ReconnectionDelay::Next(const app::DesignConfigs& configs) {
  if (_delay < configs.reconnectionDelay) {
    _delay = configs.reconnectionDelay;
  } else if (_delay < configs.maxReconnectionDelay) {
    _delay = std::min(_delay + configs.reconnectionDelayIncreaseStep, configs.maxReconnectionDelay);
  } else {
    _delay = configs.maxReconnectionDelay;
  }
  return std::max(_delay, 1);
}

}  // namespace tilvane::server
