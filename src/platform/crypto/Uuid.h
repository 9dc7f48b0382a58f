// Random (version 4) UUIDs in the 36-character hyphenated lower-case form, from the secure generator.
#pragma once
#include <string>

namespace tilvane::crypto {

class Uuid {
 public:
  static std::string NewUuid();
};

}  // namespace tilvane::crypto
