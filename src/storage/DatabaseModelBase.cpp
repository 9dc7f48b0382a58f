/*
 * Carries a model's text between memory, the local store and the server. Setters end in
 * SaveJsonObject, which waits for holds, asks the gate, writes locally and then may start a mirror
 * write. Reading from the server goes the other way and saves locally only.
 */
#include "storage/DatabaseModelBase.h"

#include <optional>
#include <utility>

#include "storage/IServerStorage.h"
#include "storage/SecurePlayerPrefs.h"
#include "storage/UnreadableDataError.h"

namespace tilvane::storage {

namespace {

DatabaseModelBase::SaveGate& Gate() {
  static DatabaseModelBase::SaveGate gate;
  return gate;
}

}  // namespace

void DatabaseModelBase::SetSaveGate(SaveGate gate) { Gate() = std::move(gate); }

DatabaseModelBase::SaveHold::~SaveHold() {
  // Nested holds only count down; the last one writes, and only if a save was asked for.
  if (--_object->_saveHolds > 0 || !_object->_heldSave) return;
  _object->_heldSave = false;
  const bool skipServer = std::exchange(_object->_heldSaveSkipsServer, true);
  _object->SaveJsonObject(skipServer);
}

void DatabaseModelBase::SaveJsonObject(bool ignoreServerUpdate) {
  if (_saveHolds > 0) {
    _heldSave = true;
    // One save that wants the server is enough: held saves with true, then false, leave false, so
    // the final save mirrors.
    _heldSaveSkipsServer = _heldSaveSkipsServer && ignoreServerUpdate;
    return;
  }
  if (Gate() && !Gate()(*this)) return;
  _securePlayerPrefs->SetString(_key, ModelText());
  if (!ignoreServerUpdate && _syncWithServer && !_serverWritesHeld) SaveDataToServer().Forget();
}

async::Task<> DatabaseModelBase::SaveDataToServer(std::function<void()> onComplete) {
  if (!_syncWithServer) co_return;
  // Held writes skip the server, yet onComplete still runs.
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
    // Reached only after the model was replaced or reset; a throw above keeps the hold in place.
    _serverWritesHeld = false;
    SaveJsonObject(true);
  }
  if (onComplete) onComplete();
}

}  // namespace tilvane::storage
