// Restarts the game, as the account flow asks after the account under the game changed (a reset, a
// deleted account, another user signed in). The game's state machine (app/states) does it.
#pragma once

namespace tilvane::server {

class IGameReloader {
 public:
  virtual ~IGameReloader() = default;
  // Fire and forget: restarts after `delayMilliseconds`, with the loading overlay up meanwhile when
  // `showLoading`.
  virtual void ReloadGame(bool showLoading, int delayMilliseconds) = 0;
};

}  // namespace tilvane::server
