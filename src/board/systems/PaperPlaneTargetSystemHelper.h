// Which cells a paper plane may fly to: an existing cell that is neither the plane's own cell nor one of its
// eight neighbours, and whose score (its own, the extra score, the carpet score and its stack's) is above 0.
#pragma once

namespace tilvane::board {

class Slot;

class PaperPlaneTargetSystemHelper {
 public:
  bool IsValidSlot(const Slot* paperPlaneSlot, const Slot* slot) const;
  bool HasValidPoint(const Slot& slot) const;
};

}  // namespace tilvane::board
