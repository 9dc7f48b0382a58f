/*
 * Derives each retry delay from the last one and stores it for the next.
 */
#include "server/ReconnectionDelay.h"

#include "app/config/DesignConfigs.h"

namespace tilvane::server {

int ReconnectionDelay::Next(const app::DesignConfigs& configs) {
  _delay = configs.GetNextReconnectionDelay(_delay);
  return _delay;
}

}  // namespace tilvane::server
