// The base of every saved data object: one model record T, kept whole as JSON text in the enciphered
// preference store under the object's key and, for objects that sync, mirrored to the player's server
// storage ("Client" collection, same key).
//
// A data object is a class over its model:
//
//   class TasksData final : public DatabaseModel<TasksDataModel> {
//    public:
//     using DatabaseModel::DatabaseModel;
//     int LastDoneTaskNumber() const { return DataModel.lastDoneTaskNumber; }
//     void SetLastDoneTaskNumber(int value) { Set(DataModel.lastDoneTaskNumber, value); }
//   };
//
// Getters return the model field (lists and records by reference); setters store the value, raise the
// object's own notifications, then save the whole model (Set does store-then-save). A caller that
// changes a list in place ends with a save. The model record lists its stored fields (RecordText.h).
//
// The typed members are defined in DatabaseModelImpl.h, which keeps the JSON library out of this header:
// the source of each data object includes it and instantiates the base once per model,
//
//   template class storage::DatabaseModel<TasksDataModel>;
//
// (a model shared by two objects is instantiated in one source only). The object is then added with one
// line to the table of PlayerPrefsManager::ReadData, which gives its key and sync flags.
#pragma once
#include <string>
#include <string_view>

#include "storage/DatabaseModelBase.h"

namespace tilvane::storage {

template <class T>
class DatabaseModel : public DatabaseModelBase {
 public:
  using Model = T;

  // Reads the model stored under `key`, or stores the default model when nothing readable is there.
  // Never contacts the server.
  DatabaseModel(std::string key, SecurePlayerPrefs& securePlayerPrefs, IServerStorage* serverStorageManager,
                bool syncWithServer, bool syncWithServerInGuestMode);

  const T& GetDataModel() const { return DataModel; }

  std::string ModelText() const override;
  bool ReplaceModelFromText(std::string_view text) override;
  void ResetModel() override;

 protected:
  T DataModel;
};

}  // namespace tilvane::storage
