// What the analytics services are told of the mini-game: a puzzle loaded, won (or skipped), lost.
// One implementation per service; the facade passes each event to all of them in binding order.
#pragma once
#include <optional>

namespace tilvane::analytics {

class IMiniGameEvenEmitter {
 public:
  virtual ~IMiniGameEvenEmitter() = default;
  virtual void OnLoadMatch(int loseCount, std::optional<int> levelNumber) = 0;
  virtual void OnWinLevel(bool isSkipped, int retryCount, std::optional<int> levelNumber) = 0;
  virtual void OnLoseLevel(int retryCount, std::optional<int> levelNumber) = 0;
};

}  // namespace tilvane::analytics
