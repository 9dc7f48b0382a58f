// The phases of a live event of the second generation. The numbers are stored in saved data.
#pragma once

namespace tilvane::live_events {

enum class EventState { None = 0, PreActive = 1, ReadyToActivate = 2, Active = 3, PostActive = 4, Finished = 5 };

}  // namespace tilvane::live_events
