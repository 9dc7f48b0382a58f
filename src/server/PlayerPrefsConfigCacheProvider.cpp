/*
 * Keeps each configuration's JSON, hash and version together in one map entry under its id.
 * SetConfig writes the entry, the three getters each read one part of it, and an unknown id gives
 * an empty optional.
 */
#include "server/PlayerPrefsConfigCacheProvider.h"

#include "platform/di/Injector.h"
#include "storage/PlayerPrefsManager.h"

namespace tilvane::server {

void PlayerPrefsConfigCacheProvider::Inject(di::Injector& in) { in.Optional(_playerPrefsManager); }

void PlayerPrefsConfigCacheProvider::ClearCache(IdPredicate predicate) {
  // Without a predicate every entry goes; testing for that first keeps an empty predicate from
  // being called.
  std::erase_if(_idToConfigCacheEntry, [&](const auto& entry) { return !predicate || predicate(entry.first); });
}

std::optional<std::string> PlayerPrefsConfigCacheProvider::GetConfigHash(const std::string& configId) {
  const auto found = _idToConfigCacheEntry.find(configId);
  return found == _idToConfigCacheEntry.end() ? std::nullopt : std::optional(found->second.hash);
}

std::optional<int> PlayerPrefsConfigCacheProvider::GetConfigVersion(const std::string& configId) {
  // Uses find because operator[] would insert an entry for an unknown id, which would then look
  // cached with version 0.
  const auto found = _idToConfigCacheEntry.find(configId);
  return found == _idToConfigCacheEntry.end() ? std::nullopt : std::optional(found->second.version);
}

std::optional<std::string> PlayerPrefsConfigCacheProvider::GetConfigJson(const std::string& configId) {
  const auto found = _idToConfigCacheEntry.find(configId);
  return found == _idToConfigCacheEntry.end() ? std::nullopt : std::optional(found->second.json);
}

void PlayerPrefsConfigCacheProvider::SetConfig(const std::string& configId, const std::string& json,
                                               const std::string& hash, int version) {
  // Replaces the whole entry, so a hash or version never stays behind from an earlier JSON.
  _idToConfigCacheEntry[configId] = HybridConfigCacheEntry{json, hash, version};
}

}  // namespace tilvane::server
