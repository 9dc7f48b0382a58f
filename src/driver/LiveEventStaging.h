// Staging a first-generation live event's phase for a script: a schedule around now that keeps the phase for
// two days, so that the manager's own timer keeps it ("idle" clears the schedule). Tools and screenshots only;
// a real run comes from the live configuration.
#pragma once
#include <string>

namespace tilvane::live_events {
class BaseLiveEventManager;
}

namespace tilvane::driver {

// `phase` is "idle", "preActive", "active" or "postActive"; the manager tells its listeners of the change.
void StagePhase(live_events::BaseLiveEventManager& manager, const std::string& phase);
bool IsStagedPhase(const std::string& phase);

}  // namespace tilvane::driver
