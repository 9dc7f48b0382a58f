// Which mini-game level comes next for the player, for the content that must be there before it.
#pragma once
#include <optional>

namespace tilvane::server {

class IMiniGameNextLevel {
 public:
  virtual ~IMiniGameNextLevel() = default;
  // The index of the mini-game level at or after the current main level; none when there is none.
  virtual std::optional<int> GetNextLevelIndex() = 0;
};

}  // namespace tilvane::server
