// Application-wide object of the server connection, accounts and remote configuration.
// Its behaviour arrives with its feature.
#pragma once
#include "server/RemoteConfigProvider.h"

namespace tilvane::server {

class NakamaRemoteConfigProvider : public RemoteConfigProvider {
};

}  // namespace tilvane::server
