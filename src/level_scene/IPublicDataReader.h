// Reads a public storage object of the game's backend once the connection is up, retrying until the read
// succeeds; the server layer answers in the game. The text is empty when the object does not exist.
#pragma once
#include <string>

#include "platform/async/Task.h"

namespace tilvane::level {

class IPublicDataReader {
 public:
  virtual ~IPublicDataReader() = default;
  virtual async::Task<std::string> ReadPublicData(std::string collection, std::string key) = 0;
};

}  // namespace tilvane::level
