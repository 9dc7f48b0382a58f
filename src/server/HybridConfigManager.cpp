#include "server/HybridConfigManager.h"

#include "platform/crypto/Hash.h"

namespace tilvane::server {

void HybridConfigManager::Initialize() {}

std::string HybridConfigManager::ToHash(std::string_view text) { return crypto::Hash::Sha256Hex(text); }

}  // namespace tilvane::server
