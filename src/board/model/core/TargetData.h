// The level's goal trackers. The level asset's goal entry has the same name (board::TargetData); this per-level
// record lives in board::session.
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "board/model/core/IData.h"
#include "board/model/core/TargetTracker.h"

namespace tilvane::board::session {

class TargetData final : public IData {
 public:
  // Trackers counted when an entity is destroyed, and those counted when it starts being hit.
  std::vector<TargetTracker*> DestructionBasedTargetTrackers;
  std::vector<TargetTracker*> HitBasedTargetTrackers;
  // Every tracker of the level in creation order; the record owns them.
  std::vector<std::unique_ptr<TargetTracker>> TargetTrackers;
  // Counts every tracker made and every change of an amount, a gathered count or a lock of any of them: while
  // it stands still, so does every answer a tracker gives (those about the current region as long as the
  // current region stays the same).
  std::uint64_t Changes = 0;

  void Clear() override {}
};

// One yes-or-no answer about the level's goals, worked out again only once a goal or the current region changed.
class TrackedTargetAnswer {
 public:
  template <class TCompute>
  bool Get(const TargetData& targets, std::int32_t regionIndex, TCompute compute) {
    if (_known && targets.Changes == _changes && regionIndex == _regionIndex) return _answer;
    _answer = compute();
    _known = true;
    _changes = targets.Changes;
    _regionIndex = regionIndex;
    return _answer;
  }

 private:
  std::uint64_t _changes = 0;
  std::int32_t _regionIndex = 0;
  bool _answer = false;
  bool _known = false;
};

}  // namespace tilvane::board::session
