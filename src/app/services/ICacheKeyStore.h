// Where the cache keeps its per-install cipher key: the player's saved data, which sits above this
// library, so the composition hands in the store. The key is a secret: it never leaves the device and is
// never logged.
#pragma once
#include <string>

namespace tilvane::app {

class ICacheKeyStore {
 public:
  virtual ~ICacheKeyStore() = default;
  virtual std::string EncryptionKey() const = 0;
  // Stores the key and saves it.
  virtual void SetEncryptionKey(std::string key) = 0;
};

}  // namespace tilvane::app
