/*
 * Fills the facade's family pointers from the injector, the step that has to come before a feature
 * asks the facade for a family.
 */
#include "analytics/AnalyticsEventEmitter.h"

#include "analytics/TutorialEventEmitter.h"
#include "analytics/MetaProgressEventEmitter.h"
#include "analytics/CoreGameEventEmitter.h"
#include "analytics/BusinessEventEmitter.h"
#include "analytics/ResourceEventEmitter.h"
#include "analytics/TechnicalEventEmitter.h"
#include "analytics/DesignEventEmitter.h"
#include "analytics/AdNetworkEventEmitter.h"
#include "analytics/SponsoringEventEmitter.h"
#include "analytics/LiveOpsEventEmitter.h"
#include "analytics/MiniGameEventEmitter.h"
#include "platform/di/Injector.h"

namespace tilvane::analytics {

void AnalyticsEventEmitter::Inject(di::Injector& in) {
  // Each pointer is matched by its declared type. A family added to the header must be added to
  // this chain too, or its pointer stays null.
  in(_tutorialEventEmitter)(_metaProgressEventEmitter)(_coreGameEventEmitter)(_businessEventEmitter)(_resourceEventEmitter)(_technicalEventEmitter)(_designEventEmitter)(_adNetworkEventEmitter)(_sponsoringEventEmitter)(_miniGameEventEmitter)(_liveOpsEventEmitter);
}

}  // namespace tilvane::analytics
