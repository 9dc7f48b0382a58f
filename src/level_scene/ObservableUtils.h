// Releases a view's subscriptions together, in the order they were made.
#pragma once
#include <vector>

#include "platform/rx/IDisposable.h"

namespace tilvane::level {

struct ObservableUtils {
  // Subscription handles held by value, or pointers to disposables (null ones are skipped).
  template <class Disposable>
  static void DisposeObservables(std::vector<Disposable>& disposables) {
    for (auto& disposable : disposables) {
      if constexpr (requires { disposable.Dispose(); }) {
        disposable.Dispose();
      } else if (disposable) {
        disposable->Dispose();
      }
    }
  }
};

}  // namespace tilvane::level
