// A list of handlers run in the order they were added. Handlers may add or remove handlers while it runs:
// those added run from the next invocation on, those removed are skipped at once.
#pragma once
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace tilvane::core {

template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;
  using Id = std::uint64_t;

  Id Add(Handler handler) {
    const Id id = ++_lastId;
    _handlers.push_back({id, std::move(handler)});
    return id;
  }
  void Remove(Id id) {
    for (auto& entry : _handlers)
      if (entry.id == id) entry.id = 0;
    if (_depth == 0) Compact();
  }
  void Clear() {
    for (auto& entry : _handlers) entry.id = 0;
    if (_depth == 0) _handlers.clear();
  }
  bool Empty() const {
    for (const auto& entry : _handlers)
      if (entry.id != 0) return false;
    return true;
  }
  std::size_t Count() const {
    std::size_t n = 0;
    for (const auto& entry : _handlers) n += entry.id != 0;
    return n;
  }

  void Invoke(Args... args) {
    ++_depth;
    struct Guard {
      Event* self;
      ~Guard() {
        if (--self->_depth == 0) self->Compact();
      }
    } guard{this};
    const std::size_t count = _handlers.size();
    for (std::size_t i = 0; i < count; ++i) {
      if (_handlers[i].id == 0) continue;
      Handler handler = _handlers[i].handler;  // the entry may move if a handler adds another
      handler(args...);
    }
  }
  void operator()(Args... args) { Invoke(args...); }

 private:
  struct Entry {
    Id id;
    Handler handler;
  };
  void Compact() {
    std::erase_if(_handlers, [](const Entry& e) { return e.id == 0; });
  }

  std::vector<Entry> _handlers;
  Id _lastId = 0;
  int _depth = 0;
};

}  // namespace tilvane::core
