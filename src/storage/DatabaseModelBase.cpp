#include "storage/DatabaseModelBase.h"

#include <optional>

#include "storage/IServerStorage.h"
#include "storage/SecurePlayerPrefs.h"
#include "storage/UnreadableDataError.h"

namespace tilvane::storage {

void DatabaseModelBase::SaveJsonObject(bool ignoreServerUpdate) {
  _securePlayerPrefs->SetString(_key, ModelText());
  if (!ignoreServerUpdate && _syncWithServer && !_serverWritesHeld) SaveDataToServer().Forget();
}

async::Task<> DatabaseModelBase::SaveDataToServer(std::function<void()> onComplete) {
  if (!_syncWithServer) co_return;
  IServerStorage* server = _serverWritesHeld ? nullptr : _serverStorageManager;
  if (server) {
    // The text is taken now: a later change sends its own, newer text.
    StorageItem item(std::string(ServerCollection), _key, ModelText(), PermissionType::Private);
    const bool syncInGuestMode = _syncWithServerInGuestMode;
    // Nothing of this object is touched once the write is under way: only the caller's action runs.
    (void)co_await server->Write(std::move(item), /*bypassAuthentication=*/false, /*repeatIfUnsuccessful=*/true,
                                 /*writeNow=*/false, /*waitForFinalResult=*/false, syncInGuestMode);
  }
  if (onComplete) onComplete();
}

async::Task<> DatabaseModelBase::ReadDataFromServer(std::function<void()> onComplete) {
  if (!_syncWithServer) co_return;
  if (IServerStorage* server = _serverStorageManager) {
    const std::optional<StorageItem> item =
        co_await server->Read(_key, std::string(ServerCollection), /*userID=*/{}, /*adminUserId=*/false,
                              /*returnNull=*/false);
    if (!item || item->JsonValue.empty()) {
      ResetModel();
    } else if (!ReplaceModelFromText(item->JsonValue)) {
      throw UnreadableDataError("[DatabaseModel]: The server copy of " + _key + " is not a JSON object.");
    }
    _serverWritesHeld = false;
    SaveJsonObject(true);
  }
  if (onComplete) onComplete();
}

}  // namespace tilvane::storage
