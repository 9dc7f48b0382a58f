// The cache's key store as a player's saved data holds it after the first run: a valid key from the start,
// so the cache never makes one; a key set in its place is kept.
#pragma once
#include <string>
#include <utility>

#include "app/services/ICacheKeyStore.h"

namespace tilvane::testing {

class FixedKeyStore final : public app::ICacheKeyStore {
 public:
  explicit FixedKeyStore(std::string key = "qwertyui") : _key(std::move(key)) {}
  std::string EncryptionKey() const override { return _key; }
  void SetEncryptionKey(std::string key) override { _key = std::move(key); }

 private:
  std::string _key;
};

}  // namespace tilvane::testing
