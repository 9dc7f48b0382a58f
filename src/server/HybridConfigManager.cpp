/*
 * Gives each configuration family its record, first from local data and later from the server.
 * Initialize runs LocalPhase, which picks the cached document or the shipped asset for every
 * usable container, and then starts RemotePhase without waiting for it. RemotePhase waits for the
 * connection, reads the remote index with retries and calls UpdateConfigs, which fetches only
 * documents whose hash differs from what is held. Containers hold the records, the cache provider
 * carries documents over to later runs, and events tell listeners of changes.
 */
#include "server/HybridConfigManager.h"

#include <locale.h>
#include <wctype.h>

#include <algorithm>
#include <exception>
#include <set>

#include "app/services/LogHelper.h"
#include "platform/async/Waits.h"
#include "platform/crypto/Hash.h"
#include "platform/di/Injector.h"
#include "platform/di/TypeName.h"
#include "server/ConfigCacheProvider.h"
#include "server/ConfigContainer.h"
#include "server/RemoteConfigProvider.h"
#include "server/ServerData.h"

namespace tilvane::server {
namespace {

// Decodes one UTF-8 sequence at `i`; nothing for a malformed one.
std::optional<char32_t> NextCodePoint(std::string_view text, std::size_t& i) {
  const auto byte = [&](std::size_t at) { return static_cast<unsigned char>(text[at]); };
  const unsigned char lead = byte(i);
  // The lead byte's high bits give the length; 0 marks a byte that cannot start a sequence. For
  // the bytes C3 A9 the length is 2, the lead keeps its low five bits (3), and 3 shifted by six
  // joined with 29 hex makes E9 hex. The index moves only when the whole sequence is valid.
  int length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
  if (length == 0 || i + length > text.size()) return std::nullopt;
  char32_t point = length == 1 ? lead : lead & (0xFF >> (length + 1));
  for (int k = 1; k < length; ++k) {
    if ((byte(i + k) & 0xC0) != 0x80) return std::nullopt;
    point = (point << 6) | (byte(i + k) & 0x3F);
  }
  i += length;
  return point;
}

bool IsLetter(char32_t point) {
  if (point < 0x80) return (point >= 'A' && point <= 'Z') || (point >= 'a' && point <= 'z');
  // The C library's Unicode character classes; without them only ASCII letters count.
  static const locale_t unicode = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(nullptr));
  return unicode && iswalpha_l(static_cast<wint_t>(point), unicode);
}

template <class... Args>
void RaiseLogged(core::Event<Args...>& event, const char* name, const Args&... args) {
  // A listener's exception stops here, so it cannot keep LocalPhase from tidying the cache or
  // UpdateConfigs from going on to the next family.
  try {
    event.Invoke(args...);
  } catch (const std::exception& e) {
    app::LogHelper::WriteError(std::string("[HybridConfigManager]: Unknown exception caught invoking the ") + name +
                               " event: " + e.what());
  }
}

}  // namespace

HybridConfigManager::HybridConfigManager() = default;

// Coroutines hold their own share of this flag, so they can still read it after the manager is
// gone and end without touching its members.
HybridConfigManager::~HybridConfigManager() { *_alive = false; }

void HybridConfigManager::Inject(di::Injector& in) {
  in(_remoteConfigProvider)(_configCacheProvider)(_configContainers)(_serverData);
  // A build without hybrid configuration assets runs on the defaults: no families, nothing fetched.
  HybridConfigsConfig* configs = nullptr;
  in.Optional(configs);
  _configsConfig = configs ? configs : &_defaultConfigsConfig;
}

std::string HybridConfigManager::ToHash(std::string_view text) { return crypto::Hash::Sha256Hex(text); }

// One character that is not a letter is enough to refuse the id: "Shop2" fails at the 2. Malformed
// UTF-8 is refused as well, and an empty id passes.
bool HybridConfigManager::IsConfigIdValid(std::string_view id) {
  for (std::size_t i = 0; i < id.size();) {
    const auto point = NextCodePoint(id, i);
    if (!point || !IsLetter(*point)) return false;
  }
  return true;
}

const std::vector<std::pair<std::type_index, ConfigContainer*>>& HybridConfigManager::Containers() {
  // Built at the first request and kept, so rejected ids are logged once and the order stays the
  // same afterwards.
  if (_containerMap) return *_containerMap;
  auto& map = _containerMap.emplace();
  for (ConfigContainer* container : _configContainers) {
    const std::type_index type(container->GetConfigType());
    const std::string id = container->GetConfigID();
    if (!IsConfigIdValid(id)) {
      app::LogHelper::WriteError(
          "[HybridConfigManager]: Invalid config id. Config ids must only contain letters. Ignoring this config "
          "container. ConfigType=" + di::TypeName(container->GetConfigType()) + ", ConfigID=" + id);
      continue;
    }
    // A later container of one record type takes the earlier one's place in the order too.
    std::erase_if(map, [&](const auto& entry) { return entry.first == type; });
    // With containers A, B and then a second one of A's record type, the list ends up as B
    // followed by the second A.
    map.emplace_back(type, container);
  }
  return map;
}

const ConfigContainer* HybridConfigManager::FindContainer(std::type_index type) {
  for (const auto& [recordType, container] : Containers())
    if (recordType == type) return container;
  return nullptr;
}

std::shared_ptr<const void> HybridConfigManager::Record(const ConfigContainer& container) {
  return container.GetConfig();
}

// Pairs container and asset by asset type, not by id; the first match wins and null entries are
// passed over. Callers skip the family when this gives null.
const ConfigAsset* HybridConfigManager::GetConfigAsset(const ConfigContainer& container) const {
  for (const auto& asset : _configsConfig->configs)
    if (asset && asset->AssetType() == std::type_index(container.GetConfigAssetType())) return asset.get();
  app::LogHelper::WriteError("[HybridConfigManager]: ConfigsConfig is missing a config, ignoring it. ConfigType: " +
                             di::TypeName(container.GetConfigType()) + ", ConfigID: " + container.GetConfigID());
  return nullptr;
}

void HybridConfigManager::Initialize() {
  if (_initialized) return;
  // The local phase goes first because the remote one compares against the cache it leaves behind.
  // It also sets the flag that makes a second call return at once.
  LocalPhase();
  auto remote = RemotePhase();
  std::move(remote).Forget();
}

void HybridConfigManager::LocalPhase() {
  ConfigCacheProvider& cache = *_configCacheProvider;
  // A new version of the whole configuration set discards every cached document before any is
  // looked at.
  if (cache.GetVersion() != _configsConfig->version) {
    cache.ClearCache();
    cache.SetVersion(_configsConfig->version);
  }
  std::set<std::string> keep;
  for (const auto& [type, container] : Containers()) {
    const ConfigAsset* asset = GetConfigAsset(*container);
    if (!asset) continue;
    const std::string id = container->GetConfigID();
    const std::optional<int> cachedVersion = cache.GetConfigVersion(id);
    const std::optional<std::string> cachedJson = cache.GetConfigJson(id);
    if (asset->configMode == ConfigMode::LocalOnly) {
      container->FromConfigAsset(asset);
    } else {
      // The cached document counts only if made for this very asset version: with cached version 3
      // and asset version 4 the asset is used, and the old entry is removed below.
      const bool cacheFits = cachedVersion && cachedJson && !cachedJson->empty() && *cachedVersion == asset->version;
      // A cached document that does not read keeps nothing: the asset stands in, as for no cache.
      const bool fromCache = cacheFits && container->FromJson(*cachedJson);
      // A remote-only family does not fall back on its asset, so without a usable cache it gets no
      // record from this phase.
      if (!fromCache && asset->configMode != ConfigMode::RemoteOnly) container->FromConfigAsset(asset);
      if (cachedVersion && *cachedVersion != asset->version) cache.RemoveConfig(id);
    }
    const auto record = container->GetConfig();
    // A family without a record yet keeps its id, as nothing has forbidden caching. Local-only
    // families and records that disallow caching are left out, so the final ClearCache drops their
    // entries.
    if (asset->configMode != ConfigMode::LocalOnly && (!record || record->allowConfigCache)) keep.insert(id);
  }
  // Set before the event, so a listener that calls Initialize again does not start the phases a
  // second time.
  _initialized = true;
  RaiseLogged(OnInitialized, "OnInitialized");
  cache.ClearCache([&keep](const std::string& id) { return !keep.contains(id); });
}

// Works in whole milliseconds with a minimum of one: a delay of 1.5 gives 1.5 seconds, and 0 gives
// 0.001, so retries always pause.
double HybridConfigManager::RetryPauseSeconds() const {
  const auto milliseconds = static_cast<long long>(_configsConfig->remoteConfigFetchRetryDelay * 1000.0f);
  return static_cast<double>(std::max(1LL, milliseconds)) / 1000.0;
}

async::Task<> HybridConfigManager::RemotePhase() {
  // A local copy, checked after each wait before any member is used, since the manager may be
  // destroyed while this is suspended.
  const auto alive = _alive;
  co_await _serverData->WaitToConnect();
  if (!*alive) co_return;
  // The first try is not a retry: a setting of 3 allows up to four reads. If all fail, the local
  // records simply stay in use.
  for (int attempt = 0; attempt <= _configsConfig->remoteConfigFetchRetries; ++attempt) {
    if (attempt > 0) {
      co_await async::Delay(RetryPauseSeconds());
      if (!*alive) co_return;
    }
    const bool read = co_await _remoteConfigProvider->UpdateConfigData();
    if (!*alive) co_return;
    if (read) {
      co_await UpdateConfigs();
      co_return;
    }
  }
}

async::Task<> HybridConfigManager::UpdateConfigs() {
  const auto alive = _alive;
  const std::optional<int> indexVersion = _remoteConfigProvider->GetVersion();
  // An index written for another configuration version is ignored as a whole, because its
  // documents may not fit the records of this build.
  if (!indexVersion || *indexVersion != _configsConfig->version) co_return;
  bool updated = false;
  // The map is fixed once built, so the list stays valid across the waits.
  for (const auto& [type, container] : Containers()) {
    const ConfigAsset* asset = GetConfigAsset(*container);
    if (!asset || asset->configMode == ConfigMode::LocalOnly) continue;
    const std::string id = container->GetConfigID();
    const std::optional<std::string> remoteHash = _remoteConfigProvider->GetConfigHash(id, asset->version);
    if (!remoteHash || remoteHash->empty()) continue;
    const std::optional<std::string> cachedHash = _configCacheProvider->GetConfigHash(id);
    // Equal hashes mean the cached document is current. With no cached hash, the remote one is
    // compared with the shipped asset, which spares a download when both have the same content.
    // Remote-only families are exempt from that shortcut, because they never took their record
    // from the asset.
    if (remoteHash == cachedHash) continue;
    if (!cachedHash && *remoteHash == asset->ToHash() && asset->configMode != ConfigMode::RemoteOnly) continue;

    std::optional<std::string> document = co_await _remoteConfigProvider->GetConfigJson(id, asset->version);
    if (!*alive) co_return;
    // Each document has its own retry count, separate from the index's. When it runs out, the
    // family keeps its present record and the loop goes on to the next one.
    for (int retry = 0; (!document || document->empty()) && retry < _configsConfig->remoteConfigFetchRetries; ++retry) {
      co_await async::Delay(RetryPauseSeconds());
      if (!*alive) co_return;
      document = co_await _remoteConfigProvider->GetConfigJson(id, asset->version);
      if (!*alive) co_return;
    }
    if (!document || document->empty()) continue;
    // A document that is not a record of its family leaves the record, the cache and the events alone.
    if (!container->FromJson(*document)) continue;
    // The new record itself decides about caching. If it disallows it, an older entry is removed
    // too, so the next start does not bring back the outdated document.
    if (container->GetConfig()->allowConfigCache)
      _configCacheProvider->SetConfig(id, *document, *remoteHash, asset->version);
    else
      _configCacheProvider->RemoveConfig(id);
    // Raised after record and cache are both up to date, once for each changed family. The event
    // after the loop follows once for the whole pass, and not at all if nothing changed.
    RaiseLogged(OnConfigUpdated, "OnConfigUpdated", type);
    updated = true;
  }
  if (updated) RaiseLogged(OnConfigsUpdated, "OnConfigsUpdated");
}

}  // namespace tilvane::server
