// Application-wide object of the server connection: the player's documents in the backend's storage.
// Until the server connection arrives it has no connection to use: every write is refused and every read
// waits, as a read does until the server answers, so nothing local is ever replaced by an empty copy.
#pragma once
#include "platform/di/Interfaces.h"
#include "storage/IServerStorage.h"

namespace tilvane::server {

class ServerStorageManager final : public storage::IServerStorage {
 public:
  using Interfaces = di::Interfaces<storage::IServerStorage>;

  async::Task<std::optional<bool>> Write(storage::StorageItem item, bool bypassAuthentication, bool repeatIfUnsuccessful,
                                         bool writeNow, bool waitForFinalResult, bool syncInGuestMode) override;
  async::Task<std::optional<storage::StorageItem>> Read(std::string key, std::string collection, std::string userID,
                                                        bool adminUserId, bool returnNull) override;
};

}  // namespace tilvane::server
