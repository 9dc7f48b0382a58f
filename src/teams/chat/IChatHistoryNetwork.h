// Reads the team channel's stored messages a page at a time, newest first (map scene).
#pragma once
#include <optional>

#include "platform/async/Task.h"
#include "platform/backend/BackendTypes.h"

namespace tilvane::teams {

class IChatHistoryNetwork {
 public:
  virtual ~IChatHistoryNetwork() = default;
  // The next older page, or the newest when `reset`; nothing when the page could not be read.
  virtual async::Task<std::optional<backend::ChannelMessageList>> GetHistory(bool reset) = 0;
};

}  // namespace tilvane::teams
