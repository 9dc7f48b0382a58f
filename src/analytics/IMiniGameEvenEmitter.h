// What the analytics services are told of the mini-game: a puzzle loaded, won (or skipped), lost, left.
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
  // The player left the puzzle for the map from its exit button. A service that does not report it keeps this.
  virtual void OnExit(std::optional<int> /*levelNumber*/) {}
  // The choices after a win or a loss; sent by the family after every provider has the result.
  virtual void ResultChoices(std::optional<int> /*levelNumber*/) {}
};

}  // namespace tilvane::analytics
