#include "server/ServerStorageManager.h"

#include <algorithm>
#include <exception>

#include "app/services/LogHelper.h"
#include "platform/async/Waits.h"
#include "platform/backend/ApiResponseException.h"
#include "platform/backend/IClient.h"
#include "platform/core/Time.h"
#include "platform/di/Injector.h"
#include "server/ServerData.h"

namespace tilvane::server {

using storage::PermissionType;
using storage::StorageItem;

ServerStorageManager::ServerStorageManager() = default;
ServerStorageManager::~ServerStorageManager() { *_alive = false; }

void ServerStorageManager::Inject(di::Injector& in) { in(_serverData); }

backend::StorageObjectWrite ServerStorageManager::BackendObject(const StorageItem& item) {
  return {item.Collection, item.Key, item.JsonValue, "", static_cast<int>(item.ReadPermission), 1};
}

bool ServerStorageManager::MayWrite(bool bypassAuthentication, bool syncInGuestMode) const {
  if (bypassAuthentication || _accountUploadInProgress || _serverData->IsAuthenticatedUser) return true;
  return _serverData->IsAuthenticatedGuest && syncInGuestMode &&
         _serverData->CurrentCoreGameLevel >= GuestSyncMinimumLevel;
}

void ServerStorageManager::Release(const std::string& cacheKey, bool outcome) {
  _writeCache.erase(cacheKey);
  _writeNowItems.erase(cacheKey);
  _pendingWrites.erase(cacheKey);
  _writeSuccesses[cacheKey] = outcome;
}

async::Task<bool> ServerStorageManager::WaitForOutcome(std::string cacheKey) {
  auto alive = _alive;
  while (_pendingWrites.contains(cacheKey)) {
    co_await async::Delay(OutcomePollSeconds);
    if (!*alive) co_return false;
  }
  const auto found = _writeSuccesses.find(cacheKey);
  co_return found != _writeSuccesses.end() && found->second;
}

async::Task<std::optional<bool>> ServerStorageManager::Write(StorageItem item, bool bypassAuthentication,
                                                             bool repeatIfUnsuccessful, bool writeNow,
                                                             bool waitForFinalResult, bool syncInGuestMode) {
  if (!MayWrite(bypassAuthentication, syncInGuestMode) || _serverData->IsServerWriteLocked) co_return false;
  const int writeToken = _serverData->ServerWriteToken;
  const std::string cacheKey = item.Collection + "." + item.Key;
  auto alive = _alive;

  if (_pendingWrites.contains(cacheKey)) {
    _writeCache[cacheKey] = std::move(item);
    if (writeNow) _writeNowItems[cacheKey] = true;
    if (!waitForFinalResult) co_return std::nullopt;
    co_return co_await WaitForOutcome(cacheKey);
  }
  _writeCache[cacheKey] = std::move(item);
  _writeNowItems[cacheKey] = false;
  _pendingWrites.insert(cacheKey);

  if (!writeNow) {
    const double localLastWriteTime = _lastWriteTime;
    while (localLastWriteTime >= 0 && core::Time::CurrentTime() < localLastWriteTime + MinWriteInterval &&
           !_writeNowItems[cacheKey]) {
      const double remaining = localLastWriteTime + MinWriteInterval - core::Time::CurrentTime();
      const int milliseconds = std::max(10, static_cast<int>(std::min(remaining, 1.0) * 1000));
      co_await async::Delay(milliseconds / 1000.0);
      if (!*alive) co_return false;
    }
  }

  int updateCount = 0;
  for (;;) {
    co_await _serverData->WaitToConnect();
    if (!*alive) co_return false;
    _lastWriteTime = core::Time::CurrentTime();
    const StorageItem sending = _writeCache[cacheKey];
    if (_serverData->IsServerWriteLocked || _serverData->ServerWriteToken != writeToken || !_serverData->Client ||
        !_serverData->Session) {
      Release(cacheKey, false);
      co_return false;
    }
    bool refused = false;
    std::exception_ptr otherError;
    try {
      auto send = _serverData->Client->WriteStorageObjectsAsync(*_serverData->Session, {BackendObject(sending)});
      co_await std::move(send);
    } catch (const backend::ApiResponseException& e) {
      refused = true;
      app::LogHelper::WriteWarning(std::string("[ServerStorageManager]: Write failed: ") + e.what());
    } catch (...) {
      otherError = std::current_exception();
    }
    if (!*alive) co_return false;
    if (otherError) {
      Release(cacheKey, false);
      std::rethrow_exception(otherError);
    }
    if (!refused) {
      if (_writeCache[cacheKey].HasSameValues(sending)) {
        Release(cacheKey, true);
        co_return true;
      }
      // The document changed while it was being sent: send the newer text.
      if (++updateCount >= 4)
        app::LogHelper::WriteError(
            "[ServerStorageManager]: Too many write cache updates! This shows abnormally frequent writes. This must "
            "be fixed to prevent extra load on the server. Collection and key: " +
            cacheKey);
    } else if (!repeatIfUnsuccessful) {
      Release(cacheKey, false);
      co_return false;
    }
    co_await async::Delay(RetryPauseSeconds);
    if (!*alive) co_return false;
  }
}

void ServerStorageManager::WriteAllNow() {
  for (const auto& key : _pendingWrites) _writeNowItems[key] = true;
}

async::Task<bool> ServerStorageManager::WriteAllNowAndWait(double timeout) {
  WriteAllNow();
  auto alive = _alive;
  double waited = 0;
  while (!AreAllWritesDone()) {
    if (timeout >= 0 && waited >= timeout - 1e-9) co_return false;  // the sum of 0.2 s steps, rounded
    co_await async::Delay(OutcomePollSeconds);
    if (!*alive) co_return false;
    waited += OutcomePollSeconds;
  }
  co_return true;
}

async::Task<std::optional<StorageItem>> ServerStorageManager::Read(std::string key, std::string collection,
                                                                   std::string userID, bool adminUserId,
                                                                   bool returnNull) {
  auto alive = _alive;
  co_await _serverData->WaitToConnect();
  std::vector<backend::StorageObject> objects;
  for (;;) {
    if (!*alive) co_return std::nullopt;
    std::string owner;
    if (!adminUserId) owner = userID.empty() && _serverData->Session ? _serverData->Session->UserId : userID;
    bool failed = false;
    try {
      if (!_serverData->Client || !_serverData->Session) throw std::runtime_error("no backend session");
      auto read = _serverData->Client->ReadStorageObjectsAsync(*_serverData->Session, {{collection, key, owner}});
      objects = co_await std::move(read);
    } catch (const std::exception& e) {
      failed = true;
      app::LogHelper::WriteWarning(std::string("[ServerStorageManager]: Read failed: ") + e.what());
    }
    if (!failed) break;
    co_await async::Delay(RetryPauseSeconds);
  }
  if (!objects.empty()) {
    const auto& object = objects.front();
    co_return StorageItem(object.Collection, object.Key, object.Value,
                          object.PermissionRead == 2 ? PermissionType::Public : PermissionType::Private);
  }
  if (returnNull) co_return std::nullopt;
  co_return StorageItem(key, "", PermissionType::Public);
}

async::Task<StorageItem> ServerStorageManager::ReadPublicData(std::string key, std::string collection) {
  auto read = Read(key, collection, "", true, false);
  auto item = co_await std::move(read);
  co_return item ? std::move(*item) : StorageItem(key, "", PermissionType::Public);
}

void ServerStorageManager::ReadPublicData(std::string key, std::string collection,
                                          std::function<void(StorageItem)> onFinish) {
  [](ServerStorageManager* self, std::string key, std::string collection,
     std::function<void(StorageItem)> onFinish) -> async::Task<> {
    StorageItem item = co_await self->ReadPublicData(std::move(key), std::move(collection));
    if (onFinish) onFinish(std::move(item));
  }(this, std::move(key), std::move(collection), std::move(onFinish))
                                                       .Forget();
}

async::Task<> ServerStorageManager::ReadPrivateData(std::string key, std::string collection,
                                                    std::function<void(StorageItem)> onFinish,
                                                    std::string initJsonValue) {
  auto alive = _alive;
  for (;;) {
    if (!_serverData->IsConnected()) co_await _serverData->WaitToConnect();
    if (!*alive) co_return;
    const std::string own = _serverData->Session ? _serverData->Session->UserId : std::string();
    auto read = Read(key, collection, own, false, true);
    std::optional<StorageItem> found = co_await std::move(read);
    if (found) {
      if (onFinish) onFinish(std::move(*found));
      co_return;
    }
    auto create = Write(StorageItem(collection, key, initJsonValue, PermissionType::Private), true, true, true, true, false);
    const std::optional<bool> created = co_await std::move(create);
    co_await async::Delay(created == false ? RetryPauseSeconds : 0.001);
    if (!*alive) co_return;
  }
}

}  // namespace tilvane::server
