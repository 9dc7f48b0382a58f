// Adjust's tutorial events.
#pragma once
#include "analytics/RecordedTutorialEventEmitter.h"

namespace tilvane::analytics {

class AdjustTutorialEventEmitter final : public RecordedTutorialEventEmitter {
 public:
  AdjustTutorialEventEmitter() : RecordedTutorialEventEmitter("Adjust") {}
};

}  // namespace tilvane::analytics
