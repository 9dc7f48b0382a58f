// The build's hybrid configuration: every family's asset, where the remote index lives, how often a failed
// read is tried again, and the configuration generation that the cache and the index must carry.
#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "server/ConfigAsset.h"

namespace tilvane::server {

struct HybridConfigsConfig {
  std::vector<std::shared_ptr<const ConfigAsset>> configs;
  std::string backendCollection;
  std::string backendMainConfigKey;
  std::string backendSubConfigKeyPrefix;  // never read: the index names each document's place
  int remoteConfigFetchRetries = 1;       // further attempts after a failed read
  float remoteConfigFetchRetryDelay = 1;  // seconds before each further attempt
  int version = 1;

  static constexpr const char* AssetPath = "config/app/HybridConfigsConfig.json";
  // Each family's asset is an entry of "configs" naming its configId, configMode, version and its record
  // under "config". Throws ConfigDocumentError naming `source` and the field.
  static HybridConfigsConfig Parse(std::string_view text, const std::string& source);
  // The shipped asset; missing or unreadable, it is logged and the build runs on no families.
  static HybridConfigsConfig Load();
};

}  // namespace tilvane::server
