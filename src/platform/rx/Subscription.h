// The handle of a subscription: it ends when the handle is disposed, reassigned or destroyed. Movable only.
#pragma once
#include <functional>

#include "platform/rx/IDisposable.h"

namespace tilvane::rx {

class [[nodiscard]] Subscription final : public IDisposable {
 public:
  Subscription() noexcept = default;
  // Runs `dispose` once, when the handle is disposed or destroyed.
  explicit Subscription(std::function<void()> dispose) noexcept : _dispose(std::move(dispose)) {}
  Subscription(Subscription&& other) noexcept;
  Subscription& operator=(Subscription&& other) noexcept;
  Subscription(const Subscription&) = delete;
  Subscription& operator=(const Subscription&) = delete;
  ~Subscription() override;

  void Dispose() override;
  // True until disposed; an empty handle is never active.
  bool IsActive() const noexcept { return static_cast<bool>(_dispose); }

 private:
  std::function<void()> _dispose;
};

}  // namespace tilvane::rx
