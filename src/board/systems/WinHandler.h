// Grants what a won level gives in one level context: scores, rewards, the map advance and the live events' progress.
#pragma once

namespace tilvane::board {

class WinHandler {
 public:
  virtual ~WinHandler() = default;
};

}  // namespace tilvane::board
