/*
 * The per-frame tick has an empty body and changes nothing.
 */
#include "live_events/TimeNotifier.h"

namespace tilvane::live_events {

void TimeNotifier::Tick() {}

}  // namespace tilvane::live_events
