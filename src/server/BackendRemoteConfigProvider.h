// The hybrid configuration's remote side on the game backend: an index in public storage (collection and
// key from HybridConfigsConfig) naming, per config id and asset version, the document's hash and the public
// object holding it. The index is read when asked and kept until the next read that succeeds; an entry
// repeating an (id, version) pair replaces the earlier one. Documents are read on demand. Both wait for
// the backend connection. An index that is missing, not JSON or of the wrong types reads as failed and
// keeps the index read before. Main thread only.
#pragma once
#include <map>
#include <optional>
#include <string>
#include <utility>

#include "platform/json/JsonRecord.h"
#include "server/RemoteConfigProvider.h"

namespace tilvane::di {
class Injector;
}

namespace tilvane::server {

struct HybridConfigsConfig;
class ServerData;
class ServerStorageManager;

struct BackendRemoteMainConfigEntry {
  std::string configId;
  std::string hash;
  int version = 0;
  std::string collection;
  std::string key;
};
TILVANE_JSON_RECORD(BackendRemoteMainConfigEntry) {
  f("configId", r.configId);
  f("hash", r.hash);
  f("version", r.version);
  f("collection", r.collection);
  f("key", r.key);
}

struct BackendRemoteMainConfig {
  int version = 0;
  std::vector<BackendRemoteMainConfigEntry> configs;
};
TILVANE_JSON_RECORD(BackendRemoteMainConfig) {
  f("version", r.version);
  f("configs", r.configs);
}

class BackendRemoteConfigProvider : public RemoteConfigProvider {
 public:
  BackendRemoteConfigProvider();
  // Made directly (tests, benchmarks); the three must outlive the provider.
  BackendRemoteConfigProvider(const HybridConfigsConfig& configsConfig, ServerStorageManager& serverStorageManager,
                              ServerData& serverData);
  ~BackendRemoteConfigProvider() override;
  void Inject(di::Injector& in);

  async::Task<bool> UpdateConfigData() override;
  std::optional<int> GetVersion() const override { return _mainConfigVersion; }
  std::optional<std::string> GetConfigHash(const std::string& configId, int version) const override;
  async::Task<std::optional<std::string>> GetConfigJson(std::string configId, int version) override;

 private:
  using IdAndVersion = std::pair<std::string, int>;

  const HybridConfigsConfig* _configsConfig = nullptr;
  ServerStorageManager* _serverStorageManager = nullptr;
  ServerData* _serverData = nullptr;
  std::optional<int> _mainConfigVersion;
  std::map<IdAndVersion, std::string> _idAndVersionToHash;
  std::map<IdAndVersion, std::pair<std::string, std::string>> _idAndVersionToCollectionKeyPair;
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace tilvane::server
