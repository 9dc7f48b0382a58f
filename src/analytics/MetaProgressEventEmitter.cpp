/*
 * Fills the sink list used by the event methods in the header.
 */
#include "analytics/MetaProgressEventEmitter.h"

#include "platform/di/Injector.h"

namespace tilvane::analytics {

void MetaProgressEventEmitter::Inject(di::Injector& in) { in(_sinks); }

}  // namespace tilvane::analytics
