/*
 * Keeps the configuration documents in a map in memory and mirrors changes to encrypted files. The
 * public operations go through Load first, directly or by way of Find, and the getters then answer
 * from memory. The private save methods rely on that, as they use _mainCacheData without checking
 * it. Changes are made in the map first, and the save methods bring the files in line with it.
 */
#include "server/CacheFileConfigCacheProvider.h"

#include <filesystem>

#include "app/services/CacheManager.h"
#include "app/services/LogHelper.h"
#include "platform/di/Injector.h"
#include "platform/json/JsonFields.h"

namespace tilvane::server {
namespace {

constexpr app::CacheLocation Location = app::CacheLocation::HybridConfigs;

class CacheFileError : public std::runtime_error {
 public:
  CacheFileError(const std::string& source, const std::string& field, const std::string& problem)
      : std::runtime_error(source + ": " + field + ": " + problem) {}
};

// A cache folder that cannot be read or written leaves the cache working in memory for the run: a disk
// failure must not stop start-up or the remote pass.
template <class F>
void Guarded(const char* what, F&& operation) {
  // Only file system errors are swallowed; any other exception still reaches the caller.
  try {
    operation();
  } catch (const std::filesystem::filesystem_error& e) {
    app::LogHelper::WriteError(std::string("[CacheFileConfigCacheProvider]: Could not ") + what + ": " + e.what());
  }
}

// A file that is missing, does not decrypt or is not the record counts as absent.
template <class T>
std::optional<T> ReadFile(app::CacheManager& cache, const std::string& name) {
  // Stays empty when the read throws inside Guarded, so a disk error ends like a missing file.
  std::optional<json::Json> node;
  Guarded("read a cache file", [&] { node = cache.ReadJsonEncrypted(Location, name); });
  if (!node) return std::nullopt;
  try {
    json::FieldReader<CacheFileError> reader(name);
    if (!node->is_object()) reader.Fail("not a JSON object");
    T record{};
    reader.ReadRoot(*node, record);
    return record;
  } catch (const CacheFileError& e) {
    app::LogHelper::WriteWarning(std::string("[CacheFileConfigCacheProvider]: Unreadable cache file, ignoring it. ") +
                                 e.what());
    return std::nullopt;
  }
}

template <class T>
void WriteFile(app::CacheManager& cache, const std::string& name, const T& record) {
  Guarded("write a cache file", [&] { cache.WriteJsonEncrypted(Location, name, json::FieldWriter<>().WriteRoot(record)); });
}

}  // namespace

void CacheFileConfigCacheProvider::Inject(di::Injector& in) { in(_cacheManager); }

void CacheFileConfigCacheProvider::Load() {
  // A filled _mainCacheData doubles as the mark that loading was done.
  if (_mainCacheData) return;
  // An unreadable main file becomes generation 0 with no ids, so the clean-up below then removes
  // the entry files as unlisted.
  _mainCacheData = ReadFile<MainCacheData>(*_cacheManager, MainCacheName).value_or(MainCacheData{});
  _idToConfigCacheEntry.clear();
  for (const std::string& id : _mainCacheData->configIds) {
    // A listed id whose file cannot be used is left out of the map. The id stays in configIds
    // until the next save that refreshes them.
    if (auto entry = ReadFile<CacheEntry>(*_cacheManager, EntryCacheNamePrefix + id))
      _idToConfigCacheEntry[id] = std::move(*entry);
  }
  DeleteUnlistedEntries();
  const std::string prefix = EntryCacheNamePrefix;
  Guarded("clean the cache folder", [&] {
    _cacheManager->Clear(Location, [&prefix](const std::string& name) {
      return !name.starts_with(prefix) && name != MainCacheName;
    });
  });
}

void CacheFileConfigCacheProvider::DeleteUnlistedEntries() {
  const std::string prefix = EntryCacheNamePrefix;
  Guarded("clean the cache folder", [&] {
    _cacheManager->Clear(Location, [&](const std::string& name) {
      // The id is what follows the ten characters of the prefix: "CacheEntryshop" is looked up as
      // "shop". The size test spares a name with no id.
      return name.starts_with(prefix) && name.size() > prefix.size() &&
             !_idToConfigCacheEntry.contains(name.substr(prefix.size()));
    });
  });
}

// The pointer leads into the map and is good only until that entry is erased, so the getters copy
// the field they need.
const CacheEntry* CacheFileConfigCacheProvider::Find(const std::string& configId) {
  Load();
  const auto found = _idToConfigCacheEntry.find(configId);
  return found == _idToConfigCacheEntry.end() ? nullptr : &found->second;
}

// Without refreshIds the id list is written as it stands, which is enough when only the generation
// changed.
void CacheFileConfigCacheProvider::SaveMain(bool refreshIds) {
  if (refreshIds) {
    _mainCacheData->configIds.clear();
    for (const auto& [id, entry] : _idToConfigCacheEntry) _mainCacheData->configIds.push_back(id);
  }
  WriteFile(*_cacheManager, MainCacheName, *_mainCacheData);
}

void CacheFileConfigCacheProvider::SaveEntryFile(const std::string& configId) {
  // The map decides: an id found there is written, one that is gone has its file deleted. Callers
  // therefore change the map before they save.
  const auto found = _idToConfigCacheEntry.find(configId);
  if (found != _idToConfigCacheEntry.end())
    WriteFile(*_cacheManager, EntryCacheNamePrefix + configId, found->second);
  else
    Guarded("delete a cache file", [&] { _cacheManager->Delete(Location, EntryCacheNamePrefix + configId); });
}

void CacheFileConfigCacheProvider::SaveEntry(const std::string& configId) {
  SaveEntryFile(configId);
  // The main file comes last. If the run stops before it, a new entry's file is merely unlisted
  // and the next Load deletes it.
  SaveMain(true);
}

void CacheFileConfigCacheProvider::SaveAllEntries() {
  for (const auto& [id, entry] : _idToConfigCacheEntry) WriteFile(*_cacheManager, EntryCacheNamePrefix + id, entry);
  DeleteUnlistedEntries();
  SaveMain(true);
}

void CacheFileConfigCacheProvider::SaveEntries(const std::vector<std::string>& configIds) {
  for (const std::string& id : configIds) SaveEntryFile(id);
  SaveMain(true);
}

void CacheFileConfigCacheProvider::ClearCache(IdPredicate predicate) {
  Load();
  if (!predicate) {
    // With the map empty, SaveAllEntries writes no entry and deletes the files as unlisted. The
    // generation is kept.
    _idToConfigCacheEntry.clear();
    SaveAllEntries();
    return;
  }
  // The ids are collected because SaveEntries needs them to delete the files after the map has
  // forgotten them. It also writes the main file once for the whole batch, and with no match
  // nothing is written.
  std::vector<std::string> removed;
  for (auto it = _idToConfigCacheEntry.begin(); it != _idToConfigCacheEntry.end();) {
    if (predicate(it->first)) {
      removed.push_back(it->first);
      it = _idToConfigCacheEntry.erase(it);
    } else {
      ++it;
    }
  }
  if (!removed.empty()) SaveEntries(removed);
}

int CacheFileConfigCacheProvider::GetVersion() {
  Load();
  return _mainCacheData->configsVersion;
}

void CacheFileConfigCacheProvider::SetVersion(int version) {
  Load();
  _mainCacheData->configsVersion = version;
  SaveMain(false);
}

std::optional<std::string> CacheFileConfigCacheProvider::GetConfigHash(const std::string& configId) {
  const CacheEntry* entry = Find(configId);
  return entry ? std::optional(entry->hash) : std::nullopt;
}

std::optional<int> CacheFileConfigCacheProvider::GetConfigVersion(const std::string& configId) {
  const CacheEntry* entry = Find(configId);
  return entry ? std::optional(entry->version) : std::nullopt;
}

std::optional<std::string> CacheFileConfigCacheProvider::GetConfigJson(const std::string& configId) {
  const CacheEntry* entry = Find(configId);
  return entry ? std::optional(entry->json) : std::nullopt;
}

void CacheFileConfigCacheProvider::SetConfig(const std::string& configId, const std::string& json,
                                             const std::string& hash, int version) {
  Load();
  // The size is in bytes, so a multi-byte character counts more than once. A text of exactly
  // 10000000 bytes is still stored; one byte more drops the older entry, and SaveEntry then
  // deletes its file.
  if (json.size() <= JsonLengthLimit)
    _idToConfigCacheEntry[configId] = CacheEntry{json, hash, version};
  else
    _idToConfigCacheEntry.erase(configId);
  SaveEntry(configId);
}

void CacheFileConfigCacheProvider::RemoveConfig(const std::string& configId) {
  Load();
  // An unknown id changes nothing, so no file is touched.
  if (_idToConfigCacheEntry.erase(configId) > 0) SaveEntry(configId);
}

}  // namespace tilvane::server
