// Application-wide object of the server connection, accounts and remote configuration.
// Its behaviour arrives with its feature.
#pragma once
#include "server/ConfigCacheProvider.h"

namespace tilvane::server {

class CacheFileConfigCacheProvider : public ConfigCacheProvider {
};

}  // namespace tilvane::server
