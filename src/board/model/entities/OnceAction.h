// Wraps a completion callback so that it runs at most once, however many paths try to run it.
#pragma once
#include <memory>
#include <utility>

#include "board/model/entities/IEntityStrategy.h"

namespace tilvane::board {

class OnceAction {
 public:
  explicit OnceAction(Action action) : _action(std::make_shared<Action>(std::move(action))) {}
  void operator()() const {
    if (!*_action) return;
    Action run = std::exchange(*_action, nullptr);
    run();
  }
  Action AsAction() const {
    return [shared = _action] {
      if (!*shared) return;
      Action run = std::exchange(*shared, nullptr);
      run();
    };
  }

 private:
  std::shared_ptr<Action> _action;
};

}  // namespace tilvane::board
