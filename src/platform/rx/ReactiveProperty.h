// A value that tells its subscribers when it changes. Main thread only.
#pragma once
#include <utility>

#include "platform/rx/ReadOnlyReactiveProperty.h"

namespace tilvane::rx {

template <typename T>
class ReactiveProperty final : public ReadOnlyReactiveProperty<T> {
 public:
  ReactiveProperty() = default;
  explicit ReactiveProperty(T initial) : ReadOnlyReactiveProperty<T>(std::move(initial)) {}
  ReactiveProperty(ReactiveProperty&&) = default;
  ReactiveProperty& operator=(ReactiveProperty&&) = default;
  ~ReactiveProperty() = default;

  // Stores the value and notifies the subscribers, only when it differs from the current one.
  void SetValue(T value) {
    if (this->_value == value) return;
    this->_value = std::move(value);
    this->Publish();
  }

  // Stores the value and notifies the subscribers even when it is unchanged.
  void SetValueAndForceNotify(T value) {
    this->_value = std::move(value);
    this->Publish();
  }

  const ReadOnlyReactiveProperty<T>& AsReadOnly() const noexcept { return *this; }
};

}  // namespace tilvane::rx
