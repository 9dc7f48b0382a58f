// A server storage service that records every write and answers reads from documents set by the test.
#pragma once
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "storage/IServerStorage.h"

namespace tilvane::storage {

// Keeps the arguments of each call in `writes` or `reads` and answers at once from in-memory maps,
// so a test can see what was sent and choose what comes back. A read is recorded before its
// outcome is decided, so reads that fail are counted too. The test fills the maps and may clear
// the lists between steps.
class RecordingServerStorage final : public IServerStorage {
 public:
  struct WriteCall {
    StorageItem item;
    bool bypassAuthentication;
    bool repeatIfUnsuccessful;
    bool writeNow;
    bool waitForFinalResult;
    bool syncInGuestMode;
  };
  struct ReadCall {
    std::string key;
    std::string collection;
    std::string userID;
    bool adminUserId;
    bool returnNull;
  };

  std::vector<WriteCall> writes;
  std::vector<ReadCall> reads;
  std::map<std::string, std::string> documents;  // by key, in the "Client" collection
  std::map<std::string, int> failingReads;       // by key: reads that fail with a network error first

  async::Task<std::optional<bool>> Write(StorageItem item, bool bypassAuthentication, bool repeatIfUnsuccessful,
                                         bool writeNow, bool waitForFinalResult, bool syncInGuestMode) override {
    // Reports success for every write, but does not put the item into `documents`: a later Read
    // sees it only if the test adds it.
    writes.push_back({item, bypassAuthentication, repeatIfUnsuccessful, writeNow, waitForFinalResult, syncInGuestMode});
    co_return true;
  }

  async::Task<std::optional<StorageItem>> Read(std::string key, std::string collection, std::string userID,
                                               bool adminUserId, bool returnNull) override {
    reads.push_back({key, collection, userID, adminUserId, returnNull});
    // The [] lookup adds a zero count for an unlisted key, so such keys do not fail. With a count
    // of 2, two reads throw and the third answers.
    if (int& failures = failingReads[key]; failures > 0) {
      --failures;
      throw std::runtime_error("connection lost");
    }
    const auto found = documents.find(key);
    // A key without a document gives an item with an empty value, not an empty optional, whatever
    // `returnNull` asks for.
    co_return StorageItem(collection, key, found == documents.end() ? std::string() : found->second,
                          PermissionType::Private);
  }

  std::vector<std::string> WrittenKeys() const {
    std::vector<std::string> keys;
    for (const auto& write : writes) keys.push_back(write.item.Key);
    return keys;
  }
  int ReadCount(const std::string& key) const {
    int count = 0;
    for (const auto& read : reads) count += read.key == key;
    return count;
  }
};

}  // namespace tilvane::storage
