// A reference to one asset of the asset-bundle catalogue, by its run-time key; empty when not set.
#pragma once
#include <string>

#include "platform/json/JsonRecord.h"

namespace tilvane::server {

struct AssetReference {
  std::string RuntimeKey;
  bool RuntimeKeyIsValid() const { return !RuntimeKey.empty(); }
};
TILVANE_JSON_RECORD(AssetReference) { f("RuntimeKey", r.RuntimeKey); }

}  // namespace tilvane::server
