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

  // Whether the wheel runs now, and a check of its state with the backend; until the wheel arrives, what a
  // test or tool sets, and the check answers at once.
  bool IsLuckyWheelActive() const { return IsActive; }
  void CheckLuckyWheelState(const std::function<void()>& onAvailable, const std::function<void()>& onFailure) {
    if (IsAvailable) {
      if (onAvailable) onAvailable();
    } else if (onFailure) {
      onFailure();
    }
  }
  bool IsActive = false;
  bool IsAvailable = false;
};

}  // namespace tilvane::economy
