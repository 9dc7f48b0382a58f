// Shared state behind a source and its tokens. Internal to the module.
#pragma once
#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <utility>
#include <vector>

namespace tilvane::async::detail {

class CancellationState {
 public:
  bool IsCanceled() const noexcept { return _canceled.load(std::memory_order_acquire); }
  // Returns false when this call was not the one that cancelled.
  bool Cancel();
  // Returns 0 when already cancelled: the caller then runs the callback itself.
  std::uint64_t Add(std::function<void()> callback);
  void Remove(std::uint64_t id) noexcept;
  void Clear() noexcept;

 private:
  std::atomic<bool> _canceled{false};
  std::mutex _mutex;
  std::uint64_t _nextId = 1;
  std::vector<std::pair<std::uint64_t, std::function<void()>>> _callbacks;
};

}  // namespace tilvane::async::detail
