// The reading side of a reactive property, for owners that expose a value others may watch but not set:
//   const rx::ReadOnlyReactiveProperty<int>& Coins() const { return _coins; }
#pragma once
#include <cstddef>
#include <functional>
#include <memory>
#include <utility>

#include "platform/rx/ObserverList.h"
#include "platform/rx/Subscription.h"

namespace tilvane::rx {

template <typename T>
class ReadOnlyReactiveProperty {
 public:
  ReadOnlyReactiveProperty(const ReadOnlyReactiveProperty&) = delete;
  ReadOnlyReactiveProperty& operator=(const ReadOnlyReactiveProperty&) = delete;

  const T& Value() const noexcept { return _value; }

  // Reports the current value at once, then every notification.
  Subscription Subscribe(std::function<void(const T&)> onNext) const {
    // Joined before the first call, so a change made inside that call is reported too, in order.
    auto subscription = detail::ObserverList<T>::Subscribe(_observers, onNext);
    if (onNext) {
      const T current = _value;
      onNext(current);
    }
    return subscription;
  }

  // Reports notifications only, not the current value.
  Subscription SubscribeToChanges(std::function<void(const T&)> onNext) const {
    return detail::ObserverList<T>::Subscribe(_observers, std::move(onNext));
  }

  bool HasObservers() const noexcept { return _observers->Count() > 0; }

 protected:
  ReadOnlyReactiveProperty() : _value(), _observers(std::make_shared<detail::ObserverList<T>>()) {}
  explicit ReadOnlyReactiveProperty(T initial)
      : _value(std::move(initial)), _observers(std::make_shared<detail::ObserverList<T>>()) {}
  // Subscribers stay with the moved-to property; the moved-from one starts without any.
  ReadOnlyReactiveProperty(ReadOnlyReactiveProperty&& other)
      : _value(std::move(other._value)),
        _observers(std::exchange(other._observers, std::make_shared<detail::ObserverList<T>>())) {}
  ReadOnlyReactiveProperty& operator=(ReadOnlyReactiveProperty&& other) {
    if (this != &other) {
      _observers->Close();
      _value = std::move(other._value);
      _observers = std::exchange(other._observers, std::make_shared<detail::ObserverList<T>>());
    }
    return *this;
  }
  ~ReadOnlyReactiveProperty() { _observers->Close(); }

  void Publish() {
    auto observers = _observers;  // a subscriber may destroy the property
    observers->Notify(_value);
  }

  T _value;
  std::shared_ptr<detail::ObserverList<T>> _observers;
};

}  // namespace tilvane::rx
