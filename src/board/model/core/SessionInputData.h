// What player input the board accepts: the command a tutorial step allows, and the causes that lock input.
#pragma once
#include <set>

#include "board/model/core/IData.h"
#include "board/model/data/LevelEnums.h"
#include "board/model/data/LockCause.h"

namespace tilvane::board {

class SessionInputData final : public IData {
 public:
  // The only command accepted while a tutorial step restricts input; None: no restriction.
  InputCommandType AllowedCommand = InputCommandType::None;

  void AddLockedBy(LockCause cause) { _inputLocks.insert(cause); }
  void RemoveLockedBy(LockCause cause) { _inputLocks.erase(cause); }
  bool IsLocked() const { return !_inputLocks.empty(); }
  bool IsLockedBy(LockCause cause) const { return _inputLocks.count(cause) != 0; }
  const std::set<LockCause>& CurrentLocks() const { return _inputLocks; }
  // No cause, or exactly this one.
  bool IsFreeOrLockedBy(LockCause cause) const {
    return _inputLocks.empty() || (_inputLocks.size() == 1 && *_inputLocks.begin() == cause);
  }

  // Frees input; the allowed command stays.
  void Clear() override { _inputLocks.clear(); }

 private:
  std::set<LockCause> _inputLocks;
};

}  // namespace tilvane::board
