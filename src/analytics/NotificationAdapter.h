// Application-wide object of analytics and notifications; it starts with the application.
// Its behaviour arrives with its feature.
#pragma once
#include "platform/di/Lifecycle.h"

namespace tilvane::analytics {

class NotificationAdapter : public di::IInitializable {
 public:
  void Initialize() override;
};

}  // namespace tilvane::analytics
