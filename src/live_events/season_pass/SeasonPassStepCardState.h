// The state of a pass card (a step's free or golden reward, or the final chest). The numbers are the views'.
#pragma once

namespace tilvane::live_events {

enum class SeasonPassStepCardState { None = 0, Locked = 1, Claimed = 2, ReadyToClaim = 3, Unlocked = 4 };

}  // namespace tilvane::live_events
