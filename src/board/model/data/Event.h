// A list of handlers for the board's entity events. Adding and removing handlers replaces the list under a
// lock, so no handler is lost when two threads change it at once; raising takes a snapshot of the list and
// allocates nothing. Handlers added while the event runs run from the next raise on.
//
// Every piece and stack carries events that most never use: an event makes its shared state on its first
// handler, and raising an event that has no handler takes no lock and touches no shared count.
#pragma once
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace tilvane::board {

// Removes its handler when it goes (or on Reset); harmless after the event is gone.
class Subscription {
 public:
  Subscription() = default;
  Subscription(std::function<void()> remove) : _remove(std::move(remove)) {}
  Subscription(Subscription&& other) noexcept : _remove(std::exchange(other._remove, nullptr)) {}
  Subscription& operator=(Subscription&& other) noexcept {
    if (this != &other) {
      Reset();
      _remove = std::exchange(other._remove, nullptr);
    }
    return *this;
  }
  Subscription(const Subscription&) = delete;
  Subscription& operator=(const Subscription&) = delete;
  ~Subscription() { Reset(); }

  void Reset() {
    if (_remove) std::exchange(_remove, nullptr)();
  }
  explicit operator bool() const { return static_cast<bool>(_remove); }

 private:
  std::function<void()> _remove;
};

template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;
  using Id = std::uint64_t;

  Event() = default;
  Event(const Event&) = delete;
  Event& operator=(const Event&) = delete;

  Id Add(Handler handler) {
    State& state = Made();
    std::lock_guard lock(state.mutex);
    auto next = std::make_shared<List>(state.handlers ? *state.handlers : List{});
    const Id id = ++state.lastId;
    next->push_back({id, std::move(handler)});
    state.handlers = std::move(next);
    state.live.store(true, std::memory_order_release);
    return id;
  }

  void Remove(Id id) {
    if (State* state = Existing()) RemoveFrom(*state, id);
  }

  // Adds the handler and returns a token that removes it.
  [[nodiscard]] Subscription Subscribe(Handler handler) {
    const Id id = Add(std::move(handler));
    std::weak_ptr<State> weak = _state;
    return Subscription([weak, id] {
      if (auto state = weak.lock()) RemoveFrom(*state, id);
    });
  }

  void Clear() {
    State* state = Existing();
    if (!state) return;
    std::lock_guard lock(state->mutex);
    state->handlers.reset();
    state->live.store(false, std::memory_order_release);
  }

  std::size_t Count() const {
    State* state = Existing();
    if (!state) return 0;
    std::lock_guard lock(state->mutex);
    return state->handlers ? state->handlers->size() : 0;
  }
  bool Empty() const { return Count() == 0; }

  // Runs the handlers in the order they were added; nothing when there are none.
  void Invoke(Args... args) const {
    State* state = Existing();
    if (!state || !state->live.load(std::memory_order_acquire)) return;
    std::shared_ptr<const List> snapshot;
    {
      std::lock_guard lock(state->mutex);
      snapshot = state->handlers;
    }
    if (!snapshot) return;
    for (const auto& entry : *snapshot) entry.handler(args...);
  }
  void operator()(Args... args) const { Invoke(args...); }

 private:
  struct Entry {
    Id id;
    Handler handler;
  };
  using List = std::vector<Entry>;
  struct State {
    mutable std::mutex mutex;
    std::shared_ptr<const List> handlers;
    Id lastId = 0;
    // Some handler is listed: set and cleared under the mutex, read without it by a raise.
    std::atomic<bool> live{false};
  };

  static void RemoveFrom(State& state, Id id) {
    std::lock_guard lock(state.mutex);
    if (!state.handlers) return;
    auto next = std::make_shared<List>();
    next->reserve(state.handlers->size());
    for (const auto& entry : *state.handlers)
      if (entry.id != id) next->push_back(entry);
    if (next->empty())
      state.handlers.reset();
    else
      state.handlers = std::move(next);
    state.live.store(state.handlers != nullptr, std::memory_order_release);
  }

  // The shared state, made once by whichever thread asks first.
  State& Made() {
    std::call_once(_making, [this] {
      _state = std::make_shared<State>();
      _made.store(_state.get(), std::memory_order_release);
    });
    return *_state;
  }
  // None before the first handler.
  State* Existing() const { return _made.load(std::memory_order_acquire); }

  std::once_flag _making;
  std::shared_ptr<State> _state;
  std::atomic<State*> _made{nullptr};
};

}  // namespace tilvane::board
