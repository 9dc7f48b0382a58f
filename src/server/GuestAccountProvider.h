// Application-wide object of the server connection, accounts and remote configuration.
// Its behaviour arrives with its feature.
#pragma once
#include "server/AccountProvider.h"

namespace tilvane::server {

class GuestAccountProvider : public AccountProvider {
};

}  // namespace tilvane::server
