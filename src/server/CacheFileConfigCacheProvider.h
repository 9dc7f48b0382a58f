// The hybrid configuration's cache on disk: encrypted JSON files in the hybrid-config cache folder, one
// "MainCacheData" with the configuration generation and the ids that have entries, and one "CacheEntry"+id
// per document with its text, hash and the asset version it was fetched for.
//
// The folder is read once, at the first operation; then entries listed in the main file are kept, and every
// other file (entry files of unlisted ids, foreign files) is deleted. A file named just "CacheEntry" is left.
// Every change writes through. A document longer than JsonLengthLimit characters is never cached (its older
// entry goes too), and a file that does not decrypt or parse counts as absent and is replaced at the next
// save. A folder that cannot be read or written is logged and the cache keeps its entries in memory for the
// run. Main thread only.
#pragma once
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/json/JsonRecord.h"
#include "server/ConfigCacheProvider.h"

namespace tilvane::app {
class CacheManager;
}
namespace tilvane::di {
class Injector;
}

namespace tilvane::server {

struct MainCacheData {
  int configsVersion = 0;
  std::vector<std::string> configIds;
};
TILVANE_JSON_RECORD(MainCacheData) {
  f("configsVersion", r.configsVersion);
  f("configIds", r.configIds);
}

struct CacheEntry {
  std::string json;
  std::string hash;
  int version = 0;
};
TILVANE_JSON_RECORD(CacheEntry) {
  f("json", r.json);
  f("hash", r.hash);
  f("version", r.version);
}

class CacheFileConfigCacheProvider : public ConfigCacheProvider {
 public:
  static constexpr const char* MainCacheName = "MainCacheData";
  static constexpr const char* EntryCacheNamePrefix = "CacheEntry";
  static constexpr std::size_t JsonLengthLimit = 10000000;

  CacheFileConfigCacheProvider() = default;
  // Made directly (tests, benchmarks); the cache manager must outlive the provider.
  explicit CacheFileConfigCacheProvider(app::CacheManager& cacheManager) : _cacheManager(&cacheManager) {}
  void Inject(di::Injector& in);

  void ClearCache(IdPredicate predicate = {}) override;
  int GetVersion() override;
  void SetVersion(int version) override;
  std::optional<std::string> GetConfigHash(const std::string& configId) override;
  std::optional<int> GetConfigVersion(const std::string& configId) override;
  std::optional<std::string> GetConfigJson(const std::string& configId) override;
  void SetConfig(const std::string& configId, const std::string& json, const std::string& hash, int version) override;
  void RemoveConfig(const std::string& configId) override;

 private:
  void Load();
  const CacheEntry* Find(const std::string& configId);
  // Deletes the entry files whose id is not in the map; a file named just the prefix stays.
  void DeleteUnlistedEntries();
  void SaveMain(bool refreshIds);
  void SaveEntryFile(const std::string& configId);
  void SaveEntry(const std::string& configId);
  void SaveAllEntries();
  void SaveEntries(const std::vector<std::string>& configIds);

  app::CacheManager* _cacheManager = nullptr;
  std::optional<MainCacheData> _mainCacheData;
  std::map<std::string, CacheEntry> _idToConfigCacheEntry;
};

}  // namespace tilvane::server
