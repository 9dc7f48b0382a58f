// The gravity questions other systems ask of a cell: can a falling item pass through it, does it stop the
// flow of the items above it, is the straight flow into it stopped.
#pragma once
#include "platform/di/Injector.h"

namespace tilvane::board {

class GravityStraightFlowCalculator;
class SessionDataContainer;
class Slot;

class GravitySystemHelper {
 public:
  void Inject(di::Injector& in);

  // The cell exists, is not closed to incoming items, holds no stack, is unlocked, and has no tile or a top
  // tile that holds items and lets them fall through.
  [[nodiscard]] bool CanTileFallThrough(const Slot* slot) const;
  // The cell holds a piece that gravity does not move, cannot be crossed, or is closed to incoming items.
  [[nodiscard]] bool DoesBlockFlow(const Slot* slot) const;
  [[nodiscard]] bool IsStraightFlowStoppedFor(Slot* slot) const;

 private:
  [[nodiscard]] bool IsIncomingBlocked(const Slot* slot) const;
  // Items may stand on the cell: no tile, or a top tile that holds items.
  [[nodiscard]] static bool IsCrossable(const Slot& slot);

  SessionDataContainer* _sessionDataContainer = nullptr;
  GravityStraightFlowCalculator* _gravityStraightFlowCalculator = nullptr;
};

}  // namespace tilvane::board
