// Application-wide object of the server connection, accounts and remote configuration.
// Its behaviour arrives with its feature.
#pragma once

namespace tilvane::server {

class RemoteContentDownloadManager {
};

}  // namespace tilvane::server
