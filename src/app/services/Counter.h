// A countdown that calls its action when it reaches zero.
#pragma once
#include <functional>
#include <utility>

namespace tilvane::app {

class Counter {
 public:
  Counter(int amount, std::function<void()> onFinished) : _amount(amount), _onFinished(std::move(onFinished)) {}

  void SetAmount(int amount) { _amount = amount; }
  int Amount() const { return _amount; }
  // Calls the action when the amount goes from 1 to 0.
  void Decrement() {
    --_amount;
    if (_amount == 0 && _onFinished) _onFinished();
  }
  // Sets the amount to 0, calls the action and forgets it.
  void ForceFinish() {
    _amount = 0;
    auto onFinished = std::exchange(_onFinished, {});
    if (onFinished) onFinished();
  }

 private:
  int _amount;
  std::function<void()> _onFinished;
};

}  // namespace tilvane::app
