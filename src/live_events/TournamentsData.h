// Application-wide object of the live events.
// Its behaviour arrives with its feature.
#pragma once

namespace tilvane::live_events {

class TournamentsData {
};

}  // namespace tilvane::live_events
