// Warns a player about to give up a level of what the loss would cost (live-event progress, streaks). This
// least form shows nothing: it records each request and answers with `WarningsToShow`, so the level's lose
// handling can be driven either way until the warning views arrive.
#pragma once
#include <vector>

#include "app/services/CoreLevelContext.h"

namespace tilvane::board {
class LevelEndingData;
}

namespace tilvane::level {

class WarningSystemManager {
 public:
  virtual ~WarningSystemManager() = default;

  // True when it has put warnings on screen; false when a sequence is already running or nothing applies.
  virtual bool FindAndDisplayWarnings(app::CoreLevelContext context, const board::LevelEndingData& /*ending*/) {
    Requests.push_back(context);
    return WarningsToShow;
  }

  bool WarningsToShow = false;
  std::vector<app::CoreLevelContext> Requests;
};

}  // namespace tilvane::level
