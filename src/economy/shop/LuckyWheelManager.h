// Application-wide object of the economy and shop; it starts with the application, ends with the application.
// Its behaviour arrives with its feature.
#pragma once
#include <functional>

#include "platform/di/Lifecycle.h"

namespace tilvane::economy {

class LuckyWheelManager : public di::IInitializable, public di::IDisposable {
 public:
  void Initialize() override;
  void Dispose() override;

  // The sponsored lucky-wheel task: active, not yet seen and with its content downloaded. Until sponsoring
  // arrives with its feature, what a test or tool sets; playing it completes at once and marks it seen.
  bool IsRemoteTaskActive = false;
  bool IsRemoteTaskSeen = false;
  bool IsRemoteTaskReady = false;
  bool ShouldPlayRemoteTask() const { return IsRemoteTaskActive && !IsRemoteTaskSeen && IsRemoteTaskReady; }
  void PlayRemoteTask(const std::function<void()>& onComplete) {
    IsRemoteTaskSeen = true;
    if (onComplete) onComplete();
  }
};

}  // namespace tilvane::economy
