// Application-wide object of the server connection, accounts and remote configuration.
// Its behaviour arrives with its feature.
#pragma once
#include "server/RemoteContentAdapter.h"

namespace tilvane::server {

class AddressablesAdapter : public RemoteContentAdapter {
};

}  // namespace tilvane::server
