// The typed members of DatabaseModel<T>. Include in the source of a data object only, and instantiate
// the base there once per model (see DatabaseModel.h).
#pragma once
#include <utility>

#include "storage/DatabaseModel.h"
#include "storage/RecordJson.h"
#include "storage/SecurePlayerPrefs.h"

namespace tilvane::storage {

template <class T>
DatabaseModel<T>::DatabaseModel(std::string key, SecurePlayerPrefs& securePlayerPrefs,
                                IServerStorage* serverStorageManager, bool syncWithServer,
                                bool syncWithServerInGuestMode)
    : DatabaseModelBase(std::move(key), securePlayerPrefs, serverStorageManager, syncWithServer,
                        syncWithServerInGuestMode),
      DataModel(securePlayerPrefs.ReadOrInitializeJsonObject(Key(), T{})) {}

template <class T>
std::string DatabaseModel<T>::ModelText() const {
  return ToJsonText(DataModel);
}

template <class T>
bool DatabaseModel<T>::ReplaceModelFromText(std::string_view text) {
  std::optional<T> model = FromJsonText<T>(text);
  if (!model) return false;
  DataModel = std::move(*model);
  return true;
}

template <class T>
void DatabaseModel<T>::ResetModel() {
  DataModel = T{};
}

}  // namespace tilvane::storage
