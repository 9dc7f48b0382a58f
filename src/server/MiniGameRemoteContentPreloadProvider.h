// Application-wide object of the server connection, accounts and remote configuration.
// Its behaviour arrives with its feature.
#pragma once
#include "server/RemoteContentProvider.h"

namespace tilvane::server {

class MiniGameRemoteContentPreloadProvider : public RemoteContentProvider {
};

}  // namespace tilvane::server
