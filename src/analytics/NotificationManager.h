// Application-wide object of analytics and notifications; it starts with the application, runs every frame, ends
// with the application.
// Its behaviour arrives with its feature.
#pragma once
#include "platform/di/Lifecycle.h"

namespace tilvane::analytics {

class NotificationManager : public di::IInitializable, public di::ITickable, public di::IDisposable {
 public:
  void Initialize() override;
  void Tick() override;
  void Dispose() override;

  // Schedules the local notifications of the coming days from the player's state; nothing yet.
  void ScheduleNotificationsNow();
};

}  // namespace tilvane::analytics
