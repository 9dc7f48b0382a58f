// An event whose handler list is swapped whole by compare-and-swap: adding and removing never lock, from
// any thread, and raising walks the list that was current when it began. Handlers run on the raising
// thread in the order they were added.
#pragma once
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace tilvane::server {

template <class... Args>
class LockFreeEvent {
 public:
  using Handler = std::function<void(Args...)>;
  using Id = std::uint64_t;

  Id Add(Handler handler) {
    const Id id = _lastId.fetch_add(1) + 1;
    Update([&](List& list) { list.emplace_back(id, handler); });
    return id;
  }
  void Remove(Id id) {
    Update([&](List& list) { std::erase_if(list, [id](const auto& entry) { return entry.first == id; }); });
  }
  bool HasHandlers() const { return !_handlers.load()->empty(); }
  void Invoke(const Args&... args) const {
    const auto handlers = _handlers.load();
    for (const auto& entry : *handlers) entry.second(args...);
  }

 private:
  using List = std::vector<std::pair<Id, Handler>>;

  template <class Change>
  void Update(Change&& change) {
    auto current = _handlers.load();
    for (;;) {
      auto next = std::make_shared<List>(*current);
      change(*next);
      if (_handlers.compare_exchange_weak(current, std::shared_ptr<const List>(std::move(next)))) return;
    }
  }

  std::atomic<std::shared_ptr<const List>> _handlers{std::make_shared<const List>()};
  std::atomic<Id> _lastId{0};
};

}  // namespace tilvane::server
