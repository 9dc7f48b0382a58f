/*
 * Hashes the asset's JSON with the function HybridConfigManager provides.
 */
#include "server/ConfigAsset.h"

#include "server/HybridConfigManager.h"

namespace tilvane::server {

std::string ConfigAsset::ToHash() const { return HybridConfigManager::ToHash(ToJson()); }

}  // namespace tilvane::server
