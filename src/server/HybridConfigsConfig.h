// The build's hybrid configuration: every family's asset, where the remote index lives, how often a failed
// read is tried again, and the configuration generation that the cache and the index must carry.
#pragma once
#include <memory>
#include <string>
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
};

}  // namespace tilvane::server
