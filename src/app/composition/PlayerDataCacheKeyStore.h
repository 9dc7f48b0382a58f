// The cache's key kept in the player's saved cache data. Goes through the store each time, so a reset of
// the player data (which replaces the data objects) is seen at once.
#pragma once
#include <string>

#include "app/services/ICacheKeyStore.h"

namespace tilvane::di {
class Injector;
}
namespace tilvane::storage {
class PlayerPrefsManager;
}

namespace tilvane::app {

class PlayerDataCacheKeyStore final : public ICacheKeyStore {
 public:
  PlayerDataCacheKeyStore() = default;
  explicit PlayerDataCacheKeyStore(storage::PlayerPrefsManager& playerPrefsManager)
      : _playerPrefsManager(&playerPrefsManager) {}

  void Inject(di::Injector& in);

  std::string EncryptionKey() const override;
  void SetEncryptionKey(std::string key) override;

 private:
  storage::PlayerPrefsManager* _playerPrefsManager = nullptr;
};

}  // namespace tilvane::app
