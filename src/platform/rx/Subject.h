// A stream of values pushed by hand to every current subscriber. Main thread only.
#pragma once
#include <cstddef>
#include <functional>
#include <memory>

#include "platform/rx/ObserverList.h"
#include "platform/rx/Subscription.h"

namespace tilvane::rx {

template <typename T>
class Subject {
 public:
  Subject() : _observers(std::make_shared<detail::ObserverList<T>>()) {}
  ~Subject() { _observers->Close(); }
  Subject(const Subject&) = delete;
  Subject& operator=(const Subject&) = delete;

  // Calls every subscriber in subscription order. An exception from a subscriber reaches the caller and the
  // remaining subscribers miss this value. Ignored after OnCompleted.
  void OnNext(const T& value) {
    if (_completed) return;
    auto observers = _observers;  // a subscriber may destroy this subject
    observers->Notify(value);
  }

  // Ends the stream: every subscriber's completion callback runs once and all subscriptions end.
  void OnCompleted() {
    if (_completed) return;
    _completed = true;
    auto observers = _observers;
    observers->Complete();
  }

  // After OnCompleted, onCompleted runs at once and the returned handle is empty.
  Subscription Subscribe(std::function<void(const T&)> onNext, std::function<void()> onCompleted = {}) {
    if (_completed) {
      if (onCompleted) onCompleted();
      return {};
    }
    return detail::ObserverList<T>::Subscribe(_observers, std::move(onNext), std::move(onCompleted));
  }

  bool IsCompleted() const noexcept { return _completed; }
  bool HasObservers() const noexcept { return _observers->Count() > 0; }

 private:
  std::shared_ptr<detail::ObserverList<T>> _observers;
  bool _completed = false;
};

}  // namespace tilvane::rx
