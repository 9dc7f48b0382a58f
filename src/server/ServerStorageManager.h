// The only door to the backend's storage objects. It mirrors the saved data objects to the player's
// private storage and reads documents the server owns.
//
// Writes of one document (collection and key) merge: while one is pending, a newer one only replaces the
// text that pending write will send. Throttled writes start at least MinWriteInterval seconds of game time
// after the previous send, checked in slices of at most a second so that WriteAllNow frees them quickly;
// the process's first write is not throttled. A guest writes only documents that sync in guest mode, and
// only from level 20 on. A write lock or a moved write token (account switch, reset) drops pending
// writes. Reads retry every second until the server answers. Main thread only.
#pragma once
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "platform/async/Task.h"
#include "platform/di/Interfaces.h"
#include "storage/IServerStorage.h"

namespace tilvane::backend {
struct StorageObjectWrite;
}
namespace tilvane::di {
class Injector;
}

namespace tilvane::server {

class ServerData;

class ServerStorageManager final : public storage::IServerStorage {
 public:
  using Interfaces = di::Interfaces<storage::IServerStorage>;

  static constexpr double MinWriteInterval = 10.0;
  static constexpr int GuestSyncMinimumLevel = 20;
  static constexpr double RetryPauseSeconds = 1.0;
  static constexpr double OutcomePollSeconds = 0.2;

  ServerStorageManager();
  ~ServerStorageManager() override;
  void Inject(di::Injector& in);

  // true: written; false: refused, dropped or failed; no value: merged into a pending write.
  async::Task<std::optional<bool>> Write(storage::StorageItem item, bool bypassAuthentication,
                                         bool repeatIfUnsuccessful, bool writeNow, bool waitForFinalResult,
                                         bool syncInGuestMode) override;
  void WriteAllNow();
  // Negative timeout: no limit.
  async::Task<bool> WriteAllNowAndWait(double timeout);
  bool AreAllWritesDone() const { return _pendingWrites.empty(); }

  async::Task<std::optional<storage::StorageItem>> Read(std::string key, std::string collection, std::string userID,
                                                        bool adminUserId, bool returnNull) override;
  async::Task<storage::StorageItem> ReadPublicData(std::string key, std::string collection);
  void ReadPublicData(std::string key, std::string collection, std::function<void(storage::StorageItem)> onFinish);
  // Reads the player's own document, first creating it from `initJsonValue` when it is missing; `onFinish`
  // always receives the copy read back from the server.
  async::Task<> ReadPrivateData(std::string key, std::string collection,
                                std::function<void(storage::StorageItem)> onFinish, std::string initJsonValue);

  // While set, writes that start pass the guest gate: the account manager's full upload of the local data
  // to a new account, which would otherwise send nothing for a guest below level 20.
  void SetAccountUploadInProgress(bool inProgress) { _accountUploadInProgress = inProgress; }

  // The document in the backend's write form: owner write, no version check.
  static backend::StorageObjectWrite BackendObject(const storage::StorageItem& item);

 private:
  bool MayWrite(bool bypassAuthentication, bool syncInGuestMode) const;
  void Release(const std::string& cacheKey, bool outcome);
  async::Task<bool> WaitForOutcome(std::string cacheKey);

  ServerData* _serverData = nullptr;
  std::map<std::string, storage::StorageItem> _writeCache;
  std::map<std::string, bool> _writeNowItems;
  std::set<std::string> _pendingWrites;
  std::map<std::string, bool> _writeSuccesses;
  double _lastWriteTime = -1;
  bool _accountUploadInProgress = false;
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace tilvane::server
