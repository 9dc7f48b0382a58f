// Application-wide object of the server connection, accounts and remote configuration.
// Its behaviour arrives with its feature.
#pragma once
#include "server/ConfigContainer.h"

namespace tilvane::server {

class SibAppIdsConfigContainer : public ConfigContainer {
};

}  // namespace tilvane::server
