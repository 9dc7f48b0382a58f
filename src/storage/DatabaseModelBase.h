// What every saved data object has, whatever its model: its key and sync flags, the local save and the
// server mirror. See DatabaseModel.h for the typed base that data objects derive from.
#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/async/Task.h"

namespace tilvane::storage {

class IServerStorage;
class SecurePlayerPrefs;

class DatabaseModelBase {
 public:
  // Server documents of the saved data objects live in this collection, under the object's key.
  static constexpr std::string_view ServerCollection = "Client";

  virtual ~DatabaseModelBase() = default;
  DatabaseModelBase(const DatabaseModelBase&) = delete;
  DatabaseModelBase& operator=(const DatabaseModelBase&) = delete;

  const std::string& Key() const { return _key; }
  bool SyncWithServer() const { return _syncWithServer; }
  bool SyncWithServerInGuestMode() const { return _syncWithServerInGuestMode; }

  // Writes the whole model to the enciphered store now; then, unless `ignoreServerUpdate`, queues a
  // mirror write for an object that syncs with the server and lets it run on (its outcome is nobody's
  // concern here: the storage service retries, merges and gates it).
  void SaveJsonObject(bool ignoreServerUpdate);

  // While a hold lives, the object's saves wait: the setters change the model and notify as usual, and the
  // last hold to go writes the whole model once. Several changes held together reach the device as one
  // record write, so a process killed at any moment keeps all of them or none.
  class SaveHold {
   public:
    explicit SaveHold(DatabaseModelBase& object) : _object(&object) { ++_object->_saveHolds; }
    ~SaveHold();
    SaveHold(const SaveHold&) = delete;
    SaveHold& operator=(const SaveHold&) = delete;

   private:
    DatabaseModelBase* _object;
  };
  [[nodiscard]] SaveHold HoldSaves() { return SaveHold(*this); }

  // For tests that stand in for a killed process: while a gate is set, every save of every object asks it
  // first, and a save it refuses reaches neither the device nor the server (the model in memory keeps the
  // change, as in a process that dies before its write).
  using SaveGate = std::function<bool(const DatabaseModelBase& object)>;
  static void SetSaveGate(SaveGate gate);

  // Queues a server write of the model's text as it is now. Completes at once, without calling
  // `onComplete`, for an object that does not sync; writes nothing while server writes are held.
  async::Task<> SaveDataToServer(std::function<void()> onComplete = {});

  // Replaces the model by the server's copy (the server copy wins whole; no copy, or an empty one, gives
  // the default model) and stores it locally without writing back; releases held server writes. Completes at once, without calling
  // `onComplete`, for an object that does not sync. A copy that is not a JSON object faults the task with
  // UnreadableDataError and leaves the model as it was.
  async::Task<> ReadDataFromServer(std::function<void()> onComplete = {});

  // The model's stored text.
  virtual std::string ModelText() const = 0;
  // Replaces the model by the record read from `text`; false, with the model unchanged, when the text is
  // not a JSON object.
  virtual bool ReplaceModelFromText(std::string_view text) = 0;
  // Replaces the model by a new default model.
  virtual void ResetModel() = 0;

  // While held, the object's server copy is never written (its model stays local): set when the server
  // copy could not be read, so that neither copy overwrites the other; a successful read releases it.
  void HoldServerWrites() { _serverWritesHeld = true; }
  bool AreServerWritesHeld() const { return _serverWritesHeld; }

 protected:
  DatabaseModelBase(std::string key, SecurePlayerPrefs& securePlayerPrefs, IServerStorage* serverStorageManager,
                    bool syncWithServer, bool syncWithServerInGuestMode)
      : _securePlayerPrefs(&securePlayerPrefs),
        _serverStorageManager(serverStorageManager),
        _key(std::move(key)),
        _syncWithServer(syncWithServer),
        _syncWithServerInGuestMode(syncWithServerInGuestMode) {}

  // The setter pattern of the data objects: store the value, then save (local, then the mirror).
  template <class TField, class TValue>
  void Set(TField& field, TValue&& value) {
    field = std::forward<TValue>(value);
    SaveJsonObject(false);
  }

  SecurePlayerPrefs& Prefs() const { return *_securePlayerPrefs; }

 private:
  SecurePlayerPrefs* _securePlayerPrefs;
  // Absent until the server connection provides one; mirror writes and reads then do nothing.
  IServerStorage* _serverStorageManager;
  std::string _key;
  bool _syncWithServer;
  bool _syncWithServerInGuestMode;
  bool _serverWritesHeld = false;
  int _saveHolds = 0;
  bool _heldSave = false;             // a save waits for the holds to go
  bool _heldSaveSkipsServer = true;   // every waiting save asked to skip the server copy
};

}  // namespace tilvane::storage
