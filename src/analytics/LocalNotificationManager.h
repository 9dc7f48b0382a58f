// Application-wide object of analytics and notifications.
// Its behaviour arrives with its feature.
#pragma once
#include "platform/engine/Component.h"

namespace tilvane::analytics {

class LocalNotificationManager : public engine::Component {
 public:
  ~LocalNotificationManager() override;
};

}  // namespace tilvane::analytics
