// The listening side of a cancellation source. Cheap to copy; a default token is never cancelled.
#pragma once
#include <functional>
#include <memory>

#include "platform/async/CancellationTokenRegistration.h"

namespace tilvane::async {

class CancellationToken {
 public:
  CancellationToken() noexcept = default;
  static CancellationToken None() noexcept { return {}; }

  bool IsCancellationRequested() const noexcept;
  // False for the default token, which no source can cancel.
  bool CanBeCanceled() const noexcept { return static_cast<bool>(_state); }
  // Throws OperationCanceledException once cancellation was requested.
  void ThrowIfCancellationRequested() const;

  // Runs the callback on the thread that cancels. When cancellation was already requested the callback runs
  // at once, before Register returns, and the returned registration is empty.
  CancellationTokenRegistration Register(std::function<void()> callback) const;

  friend bool operator==(const CancellationToken& a, const CancellationToken& b) noexcept {
    return a._state == b._state;
  }

 private:
  friend class CancellationTokenSource;
  explicit CancellationToken(std::shared_ptr<detail::CancellationState> state) noexcept : _state(std::move(state)) {}

  std::shared_ptr<detail::CancellationState> _state;
};

}  // namespace tilvane::async
