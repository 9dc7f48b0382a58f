// Application-wide object of analytics and notifications; it starts with the application, ends with the
// application.
// Its behaviour arrives with its feature.
#pragma once
#include "platform/di/Lifecycle.h"

namespace tilvane::analytics {

class GameAnalyticsRemoteConfigProvider : public di::IInitializable, public di::IDisposable {
 public:
  void Initialize() override;
  void Dispose() override;
};

}  // namespace tilvane::analytics
