// The file cache's saved data: the cipher key of its encrypted files (a secret: never logged) and the
// files downloaded for one session, by address. Local only.
#pragma once
#include <map>
#include <string>
#include <utility>

#include "storage/CacheManagerDataModel.h"
#include "storage/DatabaseModel.h"

namespace tilvane::storage {

class CacheManagerData final : public DatabaseModel<CacheManagerDataModel> {
 public:
  using DatabaseModel::DatabaseModel;

  const std::string& EncryptionKey() const { return DataModel.encryptionPrivateKey; }
  void SetEncryptionKey(std::string value) { Set(DataModel.encryptionPrivateKey, std::move(value)); }

  // A new map built from the stored pairs; the setter refills the pairs and saves.
  std::map<std::string, std::string> UrlToOneSessionPersistentPath() const {
    return DataModel.urlToOneSessionPersistentPath.ToDictionary();
  }
  void SetUrlToOneSessionPersistentPath(const std::map<std::string, std::string>& value) {
    DataModel.urlToOneSessionPersistentPath.FromDictionary(value);
    SaveJsonObject(false);
  }
};

}  // namespace tilvane::storage
