/*
 * Holds subscriptions in a list and ends them in the order they were added; Dispose, destruction
 * and move assignment all end them through Clear.
 */
#include "platform/rx/CompositeDisposable.h"

#include <utility>

namespace tilvane::rx {

// The source is left empty but keeps its own flag, so it can still take subscriptions unless it
// was disposed.
CompositeDisposable::CompositeDisposable(CompositeDisposable&& other) noexcept
    : _items(std::exchange(other._items, {})), _disposed(other._disposed) {}

CompositeDisposable& CompositeDisposable::operator=(CompositeDisposable&& other) noexcept {
  if (this != &other) {
    Dispose();
    _items = std::exchange(other._items, {});
    _disposed = other._disposed;
  }
  return *this;
}

CompositeDisposable::~CompositeDisposable() { Dispose(); }

void CompositeDisposable::Add(Subscription subscription) {
  if (_disposed) {
    subscription.Dispose();
    return;
  }
  _items.push_back(std::move(subscription));
}

void CompositeDisposable::Clear() {
  // Taken out first: ending a subscription may add to or clear this composite.
  std::vector<Subscription> items;
  items.swap(_items);
  for (auto& item : items) item.Dispose();
}

void CompositeDisposable::Dispose() {
  // Set before Clear, so a subscription added while the others are ending is ended at once.
  _disposed = true;
  Clear();
}

}  // namespace tilvane::rx
