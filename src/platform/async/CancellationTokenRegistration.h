// A callback registered on a cancellation token. The callback is removed when the registration goes.
#pragma once
#include <cstdint>
#include <memory>

namespace tilvane::async {

namespace detail {
class CancellationState;
}

class [[nodiscard]] CancellationTokenRegistration {
 public:
  CancellationTokenRegistration() noexcept = default;
  CancellationTokenRegistration(std::weak_ptr<detail::CancellationState> state, std::uint64_t id) noexcept;
  CancellationTokenRegistration(CancellationTokenRegistration&& other) noexcept;
  CancellationTokenRegistration& operator=(CancellationTokenRegistration&& other) noexcept;
  CancellationTokenRegistration(const CancellationTokenRegistration&) = delete;
  CancellationTokenRegistration& operator=(const CancellationTokenRegistration&) = delete;
  ~CancellationTokenRegistration();

  // Removes the callback; it will not run on a later cancel. Safe to call more than once.
  void Dispose() noexcept;
  bool IsActive() const noexcept { return _id != 0; }

 private:
  std::weak_ptr<detail::CancellationState> _state;
  std::uint64_t _id = 0;
};

}  // namespace tilvane::async
