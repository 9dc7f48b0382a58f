// Application-wide object of the live events; it starts with the application, ends with the application.
// Its behaviour arrives with its feature.
#pragma once
#include "app/config/CoreLevelContext.h"
#include "platform/di/Lifecycle.h"

namespace tilvane::live_events {

class LavaQuestManager : public di::IInitializable, public di::IDisposable {
 public:
  void Initialize() override;
  void Dispose() override;

  // Until the event arrives, a level loss is only counted here.
  void HandleProgression(app::CoreLevelContext context, bool isLose) {
    if (isLose) LostContexts.push_back(context);
  }
  std::vector<app::CoreLevelContext> LostContexts;
};

}  // namespace tilvane::live_events
