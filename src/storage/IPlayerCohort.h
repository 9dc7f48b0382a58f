// The player's cohort as the level scene asks for it: level folders, difficulty models and generation
// limits are chosen by it. The server layer's cohort manager answers in the game.
#pragma once
#include <string>

#include "platform/core/Event.h"

namespace tilvane::storage {

class IPlayerCohort {
 public:
  virtual ~IPlayerCohort() = default;
  virtual std::string GetCohort() = 0;

  // Raised after the cohort changed (not for a repeated value).
  core::Event<> OnCohortSet;
};

}  // namespace tilvane::storage
