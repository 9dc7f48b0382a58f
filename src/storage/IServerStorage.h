// What the saved data objects need of the server's storage service: mirror a document, read one back.
//
// The server connection implements it (merging and spacing writes, gating guests, waiting for the
// connection). Both operations run as tasks on the main thread and never throw for network trouble:
//  - Write ends in true (written), false (refused, dropped or failed) or no value (merged into a write of
//    the same document that is already waiting; its outcome is not known to this caller).
//  - Read retries until the server answers; an absent document comes back as an item with an empty value
//    unless `returnNull` asks for no item at all.
#pragma once
#include <optional>
#include <string>

#include "platform/async/Task.h"
#include "storage/StorageItem.h"

namespace tilvane::storage {

class IServerStorage {
 public:
  virtual ~IServerStorage() = default;

  virtual async::Task<std::optional<bool>> Write(StorageItem item, bool bypassAuthentication, bool repeatIfUnsuccessful,
                                                 bool writeNow, bool waitForFinalResult, bool syncInGuestMode) = 0;

  // An empty `userID` reads the signed-in player's own document; `adminUserId` reads one owned by the server.
  virtual async::Task<std::optional<StorageItem>> Read(std::string key, std::string collection, std::string userID,
                                                       bool adminUserId, bool returnNull) = 0;
};

}  // namespace tilvane::storage
