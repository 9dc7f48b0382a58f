// The level's goal trackers. The level asset's goal entry has the same name (board::TargetData); this per-level
// record lives in board::session.
#pragma once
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

  void Clear() override {}
};

}  // namespace tilvane::board::session
