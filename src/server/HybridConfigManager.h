// Typed configuration records whose values come from the asset shipped with the build or from a document
// on the game backend, with a local cache between the two. A feature asks GetConfig<T>() and never learns
// where the values came from.
//
// The first Initialize (the container's call at start, or the first GetConfig) fills every registered
// family at once from the cache or the asset, by the asset's ConfigMode, and raises OnInitialized. In the
// background it then waits for the backend, reads the remote index once (tried again
// `remoteConfigFetchRetries` times, `remoteConfigFetchRetryDelay` apart), fetches the documents whose hash
// differs from what the device holds, swaps in their records, caches them and raises OnConfigUpdated per
// family and OnConfigsUpdated once after them. There is no later refresh in the process's life. An index or
// cache of another configuration generation than the build's is never used.
//
// A container id of anything but letters is ignored, as are families without an asset; of two containers of
// one record type the later one counts. A document is hashed as the SHA-256 of its UTF-8 text, in lower-case
// hexadecimal, so the backend hashes exactly the text the game's own serializer writes for a record.
// Handlers that throw are logged and the sequence goes on. Main thread only.
#pragma once
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/async/Task.h"
#include "platform/core/Event.h"
#include "platform/di/Lifecycle.h"
#include "server/HybridConfigsConfig.h"

namespace tilvane::di {
class Injector;
}

namespace tilvane::server {

class ConfigCacheProvider;
class ConfigContainer;
class RemoteConfigProvider;
class ServerData;

class HybridConfigManager : public di::IInitializable {
 public:
  HybridConfigManager();
  ~HybridConfigManager() override;
  void Inject(di::Injector& in);

  // The local phase now, the remote phase in the background; later calls do nothing.
  void Initialize() override;

  // The family's current record; null when no container holds T or its record is not loaded.
  template <class T>
  std::shared_ptr<const T> GetConfig() {
    Initialize();
    const ConfigContainer* container = FindContainer(typeid(T));
    return container ? std::static_pointer_cast<const T>(Record(*container)) : nullptr;
  }

  bool IsInitialized() const { return _initialized; }

  core::Event<> OnInitialized;
  core::Event<std::type_index> OnConfigUpdated;
  core::Event<> OnConfigsUpdated;

  // SHA-256 of the text's UTF-8 bytes, as 64 lower-case hexadecimal digits.
  static std::string ToHash(std::string_view text);

  // A container id is usable when every character is a letter; an empty id is.
  static bool IsConfigIdValid(std::string_view id);

 private:
  const ConfigContainer* FindContainer(std::type_index type);
  static std::shared_ptr<const void> Record(const ConfigContainer& container);
  // Containers by record type, built on first use: (type, container) in registration order.
  const std::vector<std::pair<std::type_index, ConfigContainer*>>& Containers();
  const ConfigAsset* GetConfigAsset(const ConfigContainer& container) const;
  void LocalPhase();
  async::Task<> RemotePhase();
  async::Task<> UpdateConfigs();
  double RetryPauseSeconds() const;

  RemoteConfigProvider* _remoteConfigProvider = nullptr;
  ConfigCacheProvider* _configCacheProvider = nullptr;
  std::vector<ConfigContainer*> _configContainers;
  const HybridConfigsConfig* _configsConfig = nullptr;
  ServerData* _serverData = nullptr;
  HybridConfigsConfig _defaultConfigsConfig;
  std::optional<std::vector<std::pair<std::type_index, ConfigContainer*>>> _containerMap;
  bool _initialized = false;
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace tilvane::server
