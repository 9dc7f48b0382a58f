// Callbacks that run only while their owner lives. The panel's managers end with the panel, but the answers
// of their requests (map-scene objects) may come after it has closed; a guarded callback then does nothing.
#pragma once
#include <memory>
#include <utility>

namespace tilvane::teams {

class LifeGuard {
 public:
  template <class F>
  auto operator()(F f) const {
    return [alive = std::weak_ptr<const int>(_token), f = std::move(f)](auto&&... args) mutable {
      if (!alive.expired()) f(std::forward<decltype(args)>(args)...);
    };
  }

 private:
  std::shared_ptr<const int> _token = std::make_shared<const int>(0);
};

}  // namespace tilvane::teams
