// An event of the realtime socket. Socket events are raised on the socket's own thread, so adding,
// removing and raising are safe from any thread; handlers run outside the lock, in the order they were
// added, and a handler may add or remove handlers (from the next raise on).
#pragma once
#include <cstdint>
#include <functional>
#include <mutex>
#include <utility>
#include <vector>

namespace tilvane::backend {

template <class... Args>
class SocketEvent {
 public:
  using Handler = std::function<void(Args...)>;
  using Id = std::uint64_t;

  Id Add(Handler handler) {
    std::lock_guard lock(_mutex);
    _handlers.emplace_back(++_lastId, std::move(handler));
    return _lastId;
  }
  void Remove(Id id) {
    std::lock_guard lock(_mutex);
    std::erase_if(_handlers, [id](const auto& entry) { return entry.first == id; });
  }
  void Clear() {
    std::lock_guard lock(_mutex);
    _handlers.clear();
  }
  void Invoke(const Args&... args) const {
    std::vector<std::pair<Id, Handler>> snapshot;
    {
      std::lock_guard lock(_mutex);
      snapshot = _handlers;
    }
    for (auto& entry : snapshot) entry.second(args...);
  }

 private:
  mutable std::mutex _mutex;
  std::vector<std::pair<Id, Handler>> _handlers;
  Id _lastId = 0;
};

}  // namespace tilvane::backend
