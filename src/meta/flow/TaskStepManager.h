// Plays a task part's steps on the map.
// Its behaviour arrives with its feature: until then a part ends at once and the map goes back to Default.
#pragma once
#include "platform/di/Injector.h"

namespace tilvane::meta {

class MetaGameStateManager;

class TaskStepManager {
 public:
  virtual ~TaskStepManager() = default;
  void Inject(di::Injector& in) { in(_metaGameStateManager); }
  virtual void InitializeTask();

 private:
  MetaGameStateManager* _metaGameStateManager = nullptr;
};

}  // namespace tilvane::meta
