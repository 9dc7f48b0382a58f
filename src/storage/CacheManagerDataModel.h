// The stored shape of the file cache's data: the cache files' cipher key and the one-session file paths.
#pragma once
#include <string>

#include "storage/SerializableDictionary.h"

namespace tilvane::storage {

struct CacheManagerDataModel {
  std::string encryptionPrivateKey;  // made by the cache service on first use; never logged
  SerializableDictionary<std::string, std::string> urlToOneSessionPersistentPath;

  template <class Self, class Visitor>
  static void Fields(Self& self, Visitor&& field) {
    field("encryptionPrivateKey", self.encryptionPrivateKey);
    field("urlToOneSessionPersistentPath", self.urlToOneSessionPersistentPath);
  }
};

}  // namespace tilvane::storage
