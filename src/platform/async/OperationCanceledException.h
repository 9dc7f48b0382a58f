// Thrown inside a task whose wait was cancelled; a task that ends with it counts as cancelled, not faulted.
#pragma once
#include <stdexcept>
#include <string>

namespace tilvane::async {

class OperationCanceledException : public std::runtime_error {
 public:
  OperationCanceledException() : std::runtime_error("The operation was canceled.") {}
  explicit OperationCanceledException(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace tilvane::async
