// The inbox letters of the map.
// Its behaviour arrives with its feature.
#pragma once

namespace tilvane::meta {

class LetterManager {
 public:
  virtual ~LetterManager() = default;
  // Run after every task: letters that the task unlocked reach the inbox.
  virtual void CheckForInboxUpdates() {}
};

}  // namespace tilvane::meta
