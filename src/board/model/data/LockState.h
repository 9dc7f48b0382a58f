// A one-cause lock of a slot, a slot's input or an item stack. Locking never stacks: a second LockBy
// overwrites the cause, and one Release frees the lock whoever took it. A change of cause moves on the
// board revision the lock was given, if any.
#pragma once
#include <cstdint>

#include "board/model/data/BoardRevision.h"
#include "board/model/data/LockCause.h"

namespace tilvane::board {

class LockState {
 public:
  LockState();

  bool IsLocked() const { return _cause != LockCause::NotLocked; }
  bool IsFree() const { return _cause == LockCause::NotLocked; }
  bool IsLockedBy(LockCause cause) const { return _cause == cause; }
  bool IsFreeOrLockedBy(LockCause cause) const { return IsFree() || _cause == cause; }
  void LockBy(LockCause cause) {
    if (_cause != cause) BoardRevision::Bump(_revision);
    _cause = cause;
  }
  void Release() { ReleaseAt(UtcNowTicks()); }
  // Release stamped with a time read before (UTC ticks, as UtcNowTicks): for a caller releasing many locks at one
  // moment with one read of the clock.
  void ReleaseAt(std::int64_t ticks) {
    _lastReleasedTick = ticks;
    if (_cause != LockCause::NotLocked) BoardRevision::Bump(_revision);
    _cause = LockCause::NotLocked;
  }
  void TrackRevision(BoardRevision* revision) { _revision = revision; }
  // UTC ticks (100 ns since 0001-01-01) of the lock's creation or last release.
  std::int64_t LastReleaseLock() const { return _lastReleasedTick; }
  LockCause GetKeyType() const { return _cause; }

  // Current UTC time in ticks of 100 ns since 0001-01-01, from the engine's clock.
  static std::int64_t UtcNowTicks();

 private:
  LockCause _cause = LockCause::NotLocked;
  std::int64_t _lastReleasedTick = 0;
  BoardRevision* _revision = nullptr;
};

}  // namespace tilvane::board
