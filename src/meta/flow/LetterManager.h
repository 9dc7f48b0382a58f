// The inbox letters of the map.
// Its behaviour arrives with its feature.
#pragma once
#include <optional>

#include "app/config/LettersConfig.h"

namespace tilvane::meta {

class LetterManager {
 public:
  virtual ~LetterManager() = default;
  // Run after every task: letters that the task unlocked reach the inbox.
  virtual void CheckForInboxUpdates() {}
  // The letter the player opened from the inbox; none when there is none. Until the inbox arrives, what a
  // test or tool sets.
  virtual std::optional<app::LocalLetterConfig> GetLetter() { return OpenedLetter; }
  std::optional<app::LocalLetterConfig> OpenedLetter;
};

}  // namespace tilvane::meta
