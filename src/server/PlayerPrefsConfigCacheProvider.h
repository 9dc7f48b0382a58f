// A cache of the hybrid configuration's documents kept in memory beside the saved player data, with no files
// of its own: no configuration generation (always 0), no length limit. The game binds the file cache
// instead; this one serves builds without a writable cache folder. Main thread only.
#pragma once
#include <map>

#include "server/ConfigCacheProvider.h"

namespace tilvane::storage {
class PlayerPrefsManager;
}
namespace tilvane::di {
class Injector;
}

namespace tilvane::server {

struct HybridConfigCacheEntry {
  std::string json;
  std::string hash;
  int version = 0;
};

class PlayerPrefsConfigCacheProvider : public ConfigCacheProvider {
 public:
  void Inject(di::Injector& in);

  void ClearCache(IdPredicate predicate = {}) override;
  int GetVersion() override { return 0; }
  void SetVersion(int) override {}
  std::optional<std::string> GetConfigHash(const std::string& configId) override;
  std::optional<int> GetConfigVersion(const std::string& configId) override;
  std::optional<std::string> GetConfigJson(const std::string& configId) override;
  void SetConfig(const std::string& configId, const std::string& json, const std::string& hash, int version) override;
  void RemoveConfig(const std::string& configId) override { _idToConfigCacheEntry.erase(configId); }

 private:
  storage::PlayerPrefsManager* _playerPrefsManager = nullptr;
  std::map<std::string, HybridConfigCacheEntry> _idToConfigCacheEntry;
};

}  // namespace tilvane::server
