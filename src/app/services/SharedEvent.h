// An event of the shared run-time state: handlers run in the order they were added; adding and removing
// are safe from any thread; raising an event without handlers does nothing. Handlers run outside the lock,
// so a handler may add or remove handlers (those changes apply from the next raise).
#pragma once
#include <cstdint>
#include <functional>
#include <mutex>
#include <utility>
#include <vector>

namespace tilvane::app {

template <class... Args>
class SharedEvent {
 public:
  using Handler = std::function<void(Args...)>;
  using Id = std::uint64_t;

  Id Add(Handler handler) {
    std::lock_guard lock(_mutex);
    const Id id = ++_lastId;
    _handlers.emplace_back(id, std::move(handler));
    return id;
  }
  void Remove(Id id) {
    std::lock_guard lock(_mutex);
    std::erase_if(_handlers, [id](const auto& entry) { return entry.first == id; });
  }
  bool HasHandlers() const {
    std::lock_guard lock(_mutex);
    return !_handlers.empty();
  }
  void Invoke(Args... args) const {
    std::vector<std::pair<Id, Handler>> snapshot;
    {
      std::lock_guard lock(_mutex);
      snapshot = _handlers;
    }
    for (auto& entry : snapshot) {
      if (entry.second) entry.second(args...);
    }
  }

 private:
  mutable std::mutex _mutex;
  std::vector<std::pair<Id, Handler>> _handlers;
  Id _lastId = 0;
};

}  // namespace tilvane::app
