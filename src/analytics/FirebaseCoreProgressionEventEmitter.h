// Firebase's level events.
#pragma once
#include "analytics/RecordedCoreGameEventEmitter.h"

namespace tilvane::analytics {

class FirebaseCoreProgressionEventEmitter final : public RecordedCoreGameEventEmitter {
 public:
  FirebaseCoreProgressionEventEmitter() : RecordedCoreGameEventEmitter("Firebase") {}
};

}  // namespace tilvane::analytics
