// Announces a task that has just become available with its card sliding in; the script goes on when the
// card has gone.
// Its behaviour arrives with its feature: until then the callback runs at once.
#pragma once
#include <functional>

namespace tilvane::meta {

class NewTaskCardManager {
 public:
  virtual ~NewTaskCardManager() = default;
  virtual void ShowTask(int /*taskNumber*/, std::function<void()> callback) {
    if (callback) callback();
  }
};

}  // namespace tilvane::meta
