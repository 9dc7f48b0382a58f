// What the prize in box's screens ask of the map scene: the game popup through the map's queue, and the map's
// one-time hints over the game popup. Without it the button still shows itself and drops the tap, and the
// popup marks the hints shown without playing them. Main thread only.
#pragma once

namespace tilvane::live_events {

enum class PrizeInBoxHint { FirstRound, Jester, NewStage };

class IPrizeInBoxMapFlow {
 public:
  virtual ~IPrizeInBoxMapFlow() = default;
  virtual void ShowPrizeInBoxPopup() = 0;
  // The hint is still to be shown; starting it plays it over the open game popup.
  virtual bool HasHint(PrizeInBoxHint hint) = 0;
  virtual void StartHint(PrizeInBoxHint hint) = 0;
};

}  // namespace tilvane::live_events
