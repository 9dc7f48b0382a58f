// Application-wide object of the live events; it starts with the application, ends with the application.
// Its behaviour arrives with its feature.
#pragma once
#include "platform/di/Lifecycle.h"

namespace tilvane::live_events {

class NLManager : public di::IInitializable, public di::IDisposable {
 public:
  void Initialize() override;
  void Dispose() override;

  // Starts the event's level data afresh (a level left before any move).
  virtual void InitializeData() {}
};

}  // namespace tilvane::live_events
