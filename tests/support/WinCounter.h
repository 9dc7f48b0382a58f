// Counts the level wins the game's event system announces.
#pragma once
#include "app/services/TilvaneGameEvents.h"

namespace tilvane::testing {

class WinCounter final : public app::ITilvaneEventListener {
 public:
  void OnEventReceived(const app::ITilvaneGameEvent* gameEvent) override {
    if (dynamic_cast<const app::LevelWinGameEvent*>(gameEvent)) ++wins;
  }
  int wins = 0;
};

}  // namespace tilvane::testing
