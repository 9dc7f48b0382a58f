// Firebase's advert events.
#pragma once
#include "analytics/RecordedAdNetworkEventEmitter.h"

namespace tilvane::analytics {

class FirebaseAdNetworkEventEmitter final : public RecordedAdNetworkEventEmitter {
 public:
  FirebaseAdNetworkEventEmitter() : RecordedAdNetworkEventEmitter("Firebase") {}
};

}  // namespace tilvane::analytics
