/*
 * Keeps an index of remote documents in two maps and fetches single documents through it.
 * UpdateConfigData has to succeed before the lookups find anything; it fills both maps with the
 * same (id, version) keys, one giving the hash, the other the place. GetConfigHash answers from
 * memory, GetConfigJson goes to storage. Both coroutines check a shared flag after each wait, as
 * the provider may be destroyed meanwhile.
 */
#include "server/BackendRemoteConfigProvider.h"

#include <stdexcept>

#include "app/services/LogHelper.h"
#include "platform/di/Injector.h"
#include "platform/json/JsonFields.h"
#include "server/HybridConfigsConfig.h"
#include "server/ServerData.h"
#include "server/ServerStorageManager.h"

namespace tilvane::server {
namespace {

// A type of its own, so the catch in UpdateConfigData takes only errors of reading the index and
// lets others through.
class IndexError : public std::runtime_error {
 public:
  // An empty field leaves its part out: source "c/k" with problem "bad" gives "c/k: bad", and with
  // field "hash" it gives "c/k: hash: bad".
  IndexError(const std::string& source, const std::string& field, const std::string& problem)
      : std::runtime_error(source + ": " + (field.empty() ? "" : field + ": ") + problem) {}
};

}  // namespace

BackendRemoteConfigProvider::BackendRemoteConfigProvider() = default;

BackendRemoteConfigProvider::BackendRemoteConfigProvider(const HybridConfigsConfig& configsConfig,
                                                         ServerStorageManager& serverStorageManager,
                                                         ServerData& serverData)
    : _configsConfig(&configsConfig), _serverStorageManager(&serverStorageManager), _serverData(&serverData) {}

BackendRemoteConfigProvider::~BackendRemoteConfigProvider() { *_alive = false; }

void BackendRemoteConfigProvider::Inject(di::Injector& in) {
  in(_serverStorageManager)(_serverData);
  HybridConfigsConfig* configs = nullptr;
  in.Optional(configs);
  // Without hybrid configuration assets there is no index to read.
  static const HybridConfigsConfig none{};
  // `none` is static, so the stored pointer stays valid after this call returns.
  _configsConfig = configs ? configs : &none;
}

async::Task<bool> BackendRemoteConfigProvider::UpdateConfigData() {
  // The copy lives in the coroutine's frame and can be read even when the provider, and `_alive`
  // with it, is gone.
  const auto alive = _alive;
  co_await _serverData->WaitToConnect();
  if (!*alive) co_return false;
  const std::string collection = _configsConfig->backendCollection;
  const std::string key = _configsConfig->backendMainConfigKey;
  if (collection.empty() || key.empty()) {
    app::LogHelper::WriteWarning("[BackendRemoteConfigProvider]: Collection or key of the main config is empty.");
    co_return false;
  }
  const storage::StorageItem item = co_await _serverStorageManager->ReadPublicData(key, collection);
  if (!*alive || item.JsonValue.empty()) co_return false;

  // Read into a local first: the members change only after the whole index has been read.
  BackendRemoteMainConfig index;
  const std::string source = collection + "/" + key;
  try {
    json::FieldReader<IndexError> reader(source);
    const json::Json root = reader.Parse(item.JsonValue);
    if (!root.is_object()) reader.Fail("not a JSON object");
    reader.ReadRoot(root, index);
  } catch (const IndexError& e) {
    app::LogHelper::WriteError(std::string("[BackendRemoteConfigProvider]: The main config is not an index, keeping "
                                           "the one read before. ") + e.what());
    co_return false;
  }
  // No wait lies between here and the return, so other main-thread code cannot see the maps half
  // filled.
  _mainConfigVersion = index.version;
  _idAndVersionToHash.clear();
  _idAndVersionToCollectionKeyPair.clear();
  for (const BackendRemoteMainConfigEntry& entry : index.configs) {
    // The version belongs to the key: ("a", 1) and ("a", 2) are separate entries, and asking for
    // ("a", 3) finds nothing, with no fallback to a neighbour.
    const IdAndVersion idAndVersion{entry.configId, entry.version};
    _idAndVersionToHash[idAndVersion] = entry.hash;
    _idAndVersionToCollectionKeyPair[idAndVersion] = {entry.collection, entry.key};
  }
  co_return true;
}

std::optional<std::string> BackendRemoteConfigProvider::GetConfigHash(const std::string& configId, int version) const {
  const auto found = _idAndVersionToHash.find({configId, version});
  return found == _idAndVersionToHash.end() ? std::nullopt : std::optional(found->second);
}

// `configId` is taken by value because the coroutine may outlive the caller's string.
async::Task<std::optional<std::string>> BackendRemoteConfigProvider::GetConfigJson(std::string configId, int version) {
  const auto found = _idAndVersionToCollectionKeyPair.find({configId, version});
  if (found == _idAndVersionToCollectionKeyPair.end()) co_return std::nullopt;
  // A copy, not a reference: an index update during the waits below may clear the map.
  const auto [collection, key] = found->second;
  if (collection.empty() || key.empty()) {
    app::LogHelper::WriteError("[BackendRemoteConfigProvider]: Fetched sub-config key is empty. ConfigID: " + configId);
    co_return std::nullopt;
  }
  const auto alive = _alive;
  co_await _serverData->WaitToConnect();
  if (!*alive) co_return std::nullopt;
  const storage::StorageItem item = co_await _serverStorageManager->ReadPublicData(key, collection);
  if (!*alive || item.JsonValue.empty()) co_return std::nullopt;
  // Returned as stored, neither parsed nor compared with the hash from the index.
  co_return item.JsonValue;
}

}  // namespace tilvane::server
