// Firebase's tutorial events.
#pragma once
#include "analytics/RecordedTutorialEventEmitter.h"

namespace tilvane::analytics {

class FirebaseTutorialEventEmitter final : public RecordedTutorialEventEmitter {
 public:
  FirebaseTutorialEventEmitter() : RecordedTutorialEventEmitter("Firebase") {}
};

}  // namespace tilvane::analytics
