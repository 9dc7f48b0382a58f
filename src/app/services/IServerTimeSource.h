// Where the shell asks the game server for the time: the server connection implements it.
#pragma once
#include <optional>

#include "app/services/DateTime.h"
#include "platform/async/Task.h"

namespace tilvane::app {

class IServerTimeSource {
 public:
  virtual ~IServerTimeSource() = default;
  // The server's current time in UTC, waiting for the connection without limit; nothing on any failure.
  virtual async::Task<std::optional<DateTime>> FetchServerTime() = 0;
};

}  // namespace tilvane::app
