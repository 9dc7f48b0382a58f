#include "platform/rx/Subscription.h"

#include <utility>

namespace tilvane::rx {

Subscription::Subscription(Subscription&& other) noexcept : _dispose(std::exchange(other._dispose, {})) {}

Subscription& Subscription::operator=(Subscription&& other) noexcept {
  if (this != &other) {
    Dispose();
    _dispose = std::exchange(other._dispose, {});
  }
  return *this;
}

Subscription::~Subscription() { Dispose(); }

void Subscription::Dispose() {
  // Taken out first: the action may end up disposing this handle again.
  if (auto dispose = std::exchange(_dispose, {})) dispose();
}

}  // namespace tilvane::rx
