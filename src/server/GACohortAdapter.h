// Application-wide object of the server connection, accounts and remote configuration.
// Its behaviour arrives with its feature.
#pragma once
#include "server/CohortAdapter.h"

namespace tilvane::server {

class GACohortAdapter : public CohortAdapter {
};

}  // namespace tilvane::server
