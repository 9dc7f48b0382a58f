// The observers of one source. Internal to the module.
//
// Notifying walks a snapshot, so observers may subscribe or unsubscribe from inside a callback: one that leaves
// is not called again, even later in the same round; one that joins is first called in the next round. Once the
// source is gone (Close) nobody is called any more, not even the rest of a round in progress.
#pragma once
#include <algorithm>
#include <cstddef>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/rx/Subscription.h"

namespace tilvane::rx::detail {

template <typename T>
class ObserverList {
 public:
  using OnNext = std::function<void(const T&)>;
  using OnCompleted = std::function<void()>;

  struct Observer {
    OnNext onNext;
    OnCompleted onCompleted;
    bool active = true;
  };

  static Subscription Subscribe(const std::shared_ptr<ObserverList>& list, OnNext onNext, OnCompleted onCompleted = {}) {
    auto observer = std::make_shared<Observer>(Observer{std::move(onNext), std::move(onCompleted), true});
    list->_observers.push_back(observer);
    std::weak_ptr<ObserverList> weakList = list;
    std::weak_ptr<Observer> weakObserver = observer;
    // The handle holds both weakly: it must not keep a dead source, or the callback's captures, alive.
    return Subscription([weakList, weakObserver] {
      auto observer = weakObserver.lock();
      if (!observer) return;
      observer->active = false;
      if (auto list = weakList.lock()) list->Remove(observer.get());
    });
  }

  void Notify(const T& value) {
    const auto snapshot = _observers;
    for (const auto& observer : snapshot) {
      if (_closed) return;
      if (observer->active && observer->onNext) observer->onNext(value);
    }
  }

  void Complete() {
    auto observers = std::exchange(_observers, {});
    for (const auto& observer : observers) {
      if (_closed) return;
      if (!observer->active) continue;
      observer->active = false;
      if (observer->onCompleted) observer->onCompleted();
    }
  }

  void Close() noexcept {
    _closed = true;
    for (const auto& observer : _observers) observer->active = false;
    _observers.clear();
  }

  std::size_t Count() const noexcept { return _observers.size(); }

 private:
  void Remove(const Observer* observer) noexcept {
    auto it = std::find_if(_observers.begin(), _observers.end(), [observer](const auto& o) { return o.get() == observer; });
    if (it != _observers.end()) _observers.erase(it);
  }

  std::vector<std::shared_ptr<Observer>> _observers;
  bool _closed = false;
};

}  // namespace tilvane::rx::detail
