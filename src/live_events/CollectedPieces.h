// The pieces a won level collected, as the live events count them: by bead colour number, or by explosive
// kind number, to the amount collected.
#pragma once
#include <cstdint>
#include <map>

namespace tilvane::live_events {

using CollectedPieces = std::map<std::int32_t, std::int32_t>;

}  // namespace tilvane::live_events
