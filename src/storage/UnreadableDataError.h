// Raised when a saved text that must be a JSON object is not one (a server copy that cannot be parsed).
#pragma once
#include <stdexcept>
#include <string>

namespace tilvane::storage {

class UnreadableDataError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace tilvane::storage
