// The analytics service's remote configuration as the cohort adapter reads it: whether it is ready, its
// JSON text, and a notification when it was updated (raised on the main thread).
#pragma once
#include <string>

#include "server/LockFreeEvent.h"

namespace tilvane::server {

class IAnalyticsRemoteConfig {
 public:
  virtual ~IAnalyticsRemoteConfig() = default;
  virtual bool IsReady() const = 0;
  virtual std::string GetRemoteConfigsContentAsJson() const = 0;
  LockFreeEvent<> OnRemoteConfigsUpdated;
};

}  // namespace tilvane::server
