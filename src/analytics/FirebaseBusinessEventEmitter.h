// Firebase's events of purchases.
#pragma once
#include "analytics/RecordedBusinessEventEmitter.h"

namespace tilvane::analytics {

class FirebaseBusinessEventEmitter final : public RecordedBusinessEventEmitter {
 public:
  FirebaseBusinessEventEmitter() : RecordedBusinessEventEmitter("Firebase") {}
};

}  // namespace tilvane::analytics
