// Announces a task that a script has just made available, with a card that flies to the task list button.
// Its behaviour arrives with its feature: until then the script goes on at once.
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
