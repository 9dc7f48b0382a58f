// What the instant showdown asks of the scenes above it while they live: the map closes the event's popup
// when the event ends, and the level being played tells the explosives it has collected so far (the leave
// warning's duel line needs one bomb at least). Each scene attaches its side for its lifetime (see
// InstantShowDownManager::AttachMap and AttachLevel); without one the popup has nothing to close and no
// bomb has been collected.
#pragma once
#include "live_events/CollectedPieces.h"

namespace tilvane::live_events {

class IInstantShowDownMap {
 public:
  virtual ~IInstantShowDownMap() = default;
  // Closes the event's popup when it is on screen.
  virtual void CloseInstantShowDownPopup() = 0;
};

class IInstantShowDownLevel {
 public:
  virtual ~IInstantShowDownLevel() = default;
  // By explosive kind number, what the level has collected so far.
  virtual CollectedPieces CollectedExplosives() const = 0;
};

}  // namespace tilvane::live_events
