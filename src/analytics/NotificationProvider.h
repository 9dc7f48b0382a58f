// A feature's source of candidate notifications. The scheduler asks every provider bound under this contract,
// in binding order, on each of its runs; a provider keeps no plan of its own.
#pragma once
#include <vector>

#include "analytics/NotificationInfo.h"

namespace tilvane::analytics {

class NotificationProvider {
 public:
  virtual ~NotificationProvider() = default;
  virtual std::vector<NotificationInfo> GetNotifications() = 0;
};

}  // namespace tilvane::analytics
