/*
 * Forwards reads and writes of the cache's encryption key to the CacheManagerData that
 * PlayerPrefsManager currently holds, keeping no copy; a default-constructed store needs Inject
 * before either call.
 */
#include "app/composition/PlayerDataCacheKeyStore.h"

#include <utility>

#include "platform/di/Injector.h"
#include "storage/CacheManagerData.h"
#include "storage/PlayerPrefsManager.h"

namespace tilvane::app {

void PlayerDataCacheKeyStore::Inject(di::Injector& in) { in(_playerPrefsManager); }

std::string PlayerDataCacheKeyStore::EncryptionKey() const {
  return _playerPrefsManager->CacheManagerData->EncryptionKey();
}

void PlayerDataCacheKeyStore::SetEncryptionKey(std::string key) {
  _playerPrefsManager->CacheManagerData->SetEncryptionKey(std::move(key));
}

}  // namespace tilvane::app
