/*
 * Turns the configs asset's JSON text into the settings and one typed asset per listed family.
 * Load fetches the text and hands it to Parse, which reads the top-level settings first and then
 * walks the "configs" entries. Each entry's header is read before its record, because the configId
 * in it selects the record type that MakeAsset builds. Parse is all or nothing: it throws at the
 * first bad entry, and Load answers that with a default configuration.
 */
#include "server/HybridConfigsConfig.h"

#include <stdexcept>

#include "app/services/LogHelper.h"
#include "platform/engine/Resources.h"
#include "platform/json/JsonFields.h"
#include "server/LiveEventsRemoteConfigContainer.h"
#include "server/PaymentsConfigContainer.h"
#include "server/ShopPackagesConfigContainer.h"
#include "server/SibAppIdsConfigContainer.h"

TILVANE_JSON_ENUM_RANGE(tilvane::server::ConfigMode, 0, 2)

namespace tilvane::server {
namespace {

// Holds the top-level settings while they are read. A new setting needs a member here, a line in
// the record below and a copy in Parse, or its value never reaches the result.
struct Settings {
  std::string backendCollection;
  std::string backendMainConfigKey;
  std::string backendSubConfigKeyPrefix;
  int remoteConfigFetchRetries = 1;
  float remoteConfigFetchRetryDelay = 1;
  int version = 1;
};
TILVANE_JSON_RECORD(Settings) {
  f("backendCollection", r.backendCollection);
  f("backendMainConfigKey", r.backendMainConfigKey);
  f("backendSubConfigKeyPrefix", r.backendSubConfigKeyPrefix);
  // Zero passes the check and means no further attempt after a failed read.
  f("remoteConfigFetchRetries", r.remoteConfigFetchRetries, json::Check::NonNegative);
  f("remoteConfigFetchRetryDelay", r.remoteConfigFetchRetryDelay, json::Check::NonNegative);
  f("version", r.version);
}

struct AssetHeader {
  std::string configId;
  ConfigMode configMode = ConfigMode::LocalAndRemote;
  int version = 1;
};
TILVANE_JSON_RECORD(AssetHeader) {
  f("configId", r.configId);
  f("configMode", r.configMode);
  f("version", r.version);
}

// AssetT needs configMode, version and a config pointer that accepts a const ConfigT. The record
// goes back to text because ReadConfigRecord takes text, not a parsed value.
template <class AssetT, class ConfigT>
std::shared_ptr<const ConfigAsset> MakeAsset(const AssetHeader& header, const json::Json& record,
                                             const std::string& source) {
  auto asset = std::make_shared<AssetT>();
  asset->configMode = header.configMode;
  asset->version = header.version;
  asset->config = std::make_shared<const ConfigT>(ReadConfigRecord<ConfigT>(record.dump(), source));
  return asset;
}

}  // namespace

HybridConfigsConfig HybridConfigsConfig::Parse(std::string_view text, const std::string& source) {
  json::FieldReader<ConfigDocumentError> reader(source);
  const json::Json root = reader.Parse(text);
  if (!root.is_object()) reader.Fail("not a JSON object");
  Settings settings;
  reader.ReadRoot(root, settings);
  HybridConfigsConfig config;
  config.backendCollection = settings.backendCollection;
  config.backendMainConfigKey = settings.backendMainConfigKey;
  config.backendSubConfigKeyPrefix = settings.backendSubConfigKeyPrefix;
  config.remoteConfigFetchRetries = settings.remoteConfigFetchRetries;
  config.remoteConfigFetchRetryDelay = settings.remoteConfigFetchRetryDelay;
  config.version = settings.version;

  // Without a "configs" key the settings are still returned, with no families; a key that holds
  // null is not a list and throws.
  const auto configs = root.find("configs");
  if (configs == root.end()) return config;
  if (!configs->is_array()) throw ConfigDocumentError(source, "configs", "not a list");
  for (std::size_t i = 0; i < configs->size(); ++i) {
    const json::Json& entry = (*configs)[i];
    // Positions count from zero, so an error in the third entry is reported under configs[2], and
    // one inside its record under configs[2].config.
    const std::string field = "configs[" + std::to_string(i) + "]";
    if (!entry.is_object() || !entry.contains("config")) throw ConfigDocumentError(source, field, "no config record");
    AssetHeader header;
    json::FieldReader<ConfigDocumentError>(source + ": " + field).ReadRoot(entry, header);
    const json::Json& record = entry.at("config");
    const std::string recordSource = source + ": " + field + ".config";
    // A new family needs its own branch in this chain, since an unmatched id throws. Two entries
    // with the same id are both appended, in file order.
    if (header.configId == PaymentsConfigId().GetConfigID())
      config.configs.push_back(MakeAsset<PaymentsConfigAsset, PaymentsConfig>(header, record, recordSource));
    else if (header.configId == ShopPackagesConfigId().GetConfigID())
      config.configs.push_back(MakeAsset<ShopPackagesConfigAsset, ShopPackagesConfig>(header, record, recordSource));
    else if (header.configId == SibAppIdsConfigId().GetConfigID())
      config.configs.push_back(MakeAsset<SibAppIdsConfigAsset, SibAppIdsConfig>(header, record, recordSource));
    else if (header.configId == LiveEventsRemoteConfigId().GetConfigID())
      config.configs.push_back(
          MakeAsset<LiveEventsRemoteConfigAsset, LiveEventsRemoteConfig>(header, record, recordSource));
    else
      throw ConfigDocumentError(source, field + ".configId", "no family named " + header.configId);
  }
  return config;
}

HybridConfigsConfig HybridConfigsConfig::Load() {
  const auto text = engine::Resources::LoadText(AssetPath);
  if (!text) {
    app::LogHelper::WriteError(std::string("[HybridConfigManager]: ") + AssetPath + " is missing; no families.");
    return {};
  }
  // One unknown configId also discards the settings read before it: an asset with 3 retries falls
  // back to the default 1. Exceptions of other types pass through to the caller.
  try {
    return Parse(*text, AssetPath);
  } catch (const ConfigDocumentError& e) {
    app::LogHelper::WriteError(std::string("[HybridConfigManager]: The configs asset does not read, no families. ") +
                               e.what());
    return {};
  }
}

}  // namespace tilvane::server
