// The inbox letters of the map.
// Its behaviour arrives with its feature: until then the inbox holds no letter.
#pragma once
#include <optional>

#include "app/config/LettersConfig.h"
#include "platform/core/Event.h"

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
  virtual bool HasLetter() const { return false; }
  // Raised when the number of letters in the inbox changed.
  core::Event<> LetterCountUpdated;
};

}  // namespace tilvane::meta
