// Typed messages between objects that do not know each other. A context binds one bus
// (Container.Bind<SignalBus>().AsSingle()) and declares its signals (Container.DeclareSignal<TeamCreated>());
// objects receive the bus by injection, subscribe in Initialize and unsubscribe in Dispose:
//
//   _signalBus->Subscribe<TeamCreated>(this, &TeamPanelManager::OnTeamCreated);
//   _signalBus->Fire(TeamCreated{...});
//   _signalBus->Unsubscribe<TeamCreated>(this, &TeamPanelManager::OnTeamCreated);
//
// Handlers run synchronously in subscription order. A handler added while a signal is being delivered
// first hears the next one; a handler removed meanwhile hears nothing more. A signal fired with no
// subscriber does nothing; firing or subscribing to a signal that was never declared is an error.
#pragma once
#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <vector>

namespace tilvane::di {

// Names one subscription made with a function, for Unsubscribe.
struct SignalSubscription {
  std::uint64_t id = 0;
};

class SignalBus {
 public:
  SignalBus() = default;
  SignalBus(const SignalBus&) = delete;
  SignalBus& operator=(const SignalBus&) = delete;

  template <class TSignal>
  void DeclareSignal() {
    Declare(typeid(TSignal));
  }

  template <class TSignal>
  bool IsDeclared() const {
    return _channels.find(std::type_index(typeid(TSignal))) != _channels.end();
  }

  // `handler` takes `const TSignal&` or nothing.
  template <class TSignal, class THandler>
  SignalSubscription Subscribe(THandler handler) {
    Handler entry;
    if constexpr (std::is_invocable_v<THandler&, const TSignal&>) {
      entry.call = [handler = std::move(handler)](const void* signal) mutable {
        handler(*static_cast<const TSignal*>(signal));
      };
    } else {
      static_assert(std::is_invocable_v<THandler&>, "a signal handler takes the signal or nothing");
      entry.call = [handler = std::move(handler)](const void*) mutable { handler(); };
    }
    return Add(typeid(TSignal), std::move(entry));
  }

  // A member function of `owner`, taking the signal or nothing; removed again with the same pair.
  template <class TSignal, class TOwner>
  void Subscribe(TOwner* owner, void (TOwner::*method)(const TSignal&)) {
    Handler entry;
    entry.call = [owner, method](const void* signal) { (owner->*method)(*static_cast<const TSignal*>(signal)); };
    SetKey(entry, owner, method);
    Add(typeid(TSignal), std::move(entry));
  }

  template <class TSignal, class TOwner>
  void Subscribe(TOwner* owner, void (TOwner::*method)()) {
    Handler entry;
    entry.call = [owner, method](const void*) { (owner->*method)(); };
    SetKey(entry, owner, method);
    Add(typeid(TSignal), std::move(entry));
  }

  // Each returns whether a subscription was removed.
  template <class TSignal>
  bool Unsubscribe(SignalSubscription subscription) {
    return Remove(typeid(TSignal), [&](const Handler& h) { return h.id == subscription.id; });
  }

  template <class TSignal, class TOwner>
  bool Unsubscribe(TOwner* owner, void (TOwner::*method)(const TSignal&)) {
    return RemoveMember(typeid(TSignal), owner, method);
  }

  template <class TSignal, class TOwner>
  bool Unsubscribe(TOwner* owner, void (TOwner::*method)()) {
    return RemoveMember(typeid(TSignal), owner, method);
  }

  template <class TSignal>
  void Fire(const TSignal& signal) {
    Deliver(typeid(TSignal), &signal);
  }

  template <class TSignal>
  void Fire() {
    Fire(TSignal{});
  }

  std::size_t SubscriberCount(const std::type_info& signal) const;

 private:
  using MethodBytes = std::array<unsigned char, 2 * sizeof(void*)>;

  struct Handler {
    std::uint64_t id = 0;
    std::function<void(const void*)> call;
    const void* owner = nullptr;  // member-function subscriptions only
    const std::type_info* methodType = nullptr;
    MethodBytes method{};
    bool alive = true;
  };

  struct Channel {
    const std::type_info* type = nullptr;
    // Handlers are boxed so that one that is running stays put while others subscribe.
    std::vector<std::unique_ptr<Handler>> handlers;
    int delivering = 0;
  };

  template <class TMethod>
  static void SetKey(Handler& entry, const void* owner, TMethod method) {
    static_assert(sizeof(TMethod) <= sizeof(MethodBytes));
    entry.owner = owner;
    entry.methodType = &typeid(TMethod);
    std::memcpy(entry.method.data(), &method, sizeof(TMethod));
  }

  template <class TMethod>
  bool RemoveMember(const std::type_info& signal, const void* owner, TMethod method) {
    Handler key;
    SetKey(key, owner, method);
    return Remove(signal, [&](const Handler& h) {
      return h.owner == owner && h.methodType != nullptr && *h.methodType == *key.methodType && h.method == key.method;
    });
  }

  void Declare(const std::type_info& signal);
  Channel& ChannelOf(const std::type_info& signal, const char* action);
  SignalSubscription Add(const std::type_info& signal, Handler entry);
  bool Remove(const std::type_info& signal, const std::function<bool(const Handler&)>& matches);
  void Deliver(const std::type_info& signal, const void* value);
  static void Compact(Channel& channel);

  std::unordered_map<std::type_index, Channel> _channels;
  std::uint64_t _nextId = 1;
};

}  // namespace tilvane::di
