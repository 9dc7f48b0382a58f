// One document of the game backend's storage: a JSON text addressed by collection and key.
#pragma once
#include <string>
#include <utility>

namespace tilvane::storage {

// Who may read a document.
enum class PermissionType { Private = 1, Public = 2 };

struct StorageItem {
  StorageItem() = default;
  StorageItem(std::string collection, std::string key, std::string jsonValue, PermissionType readPermission)
      : Collection(std::move(collection)),
        Key(std::move(key)),
        JsonValue(std::move(jsonValue)),
        ReadPermission(readPermission) {}
  // A document of the "default" collection.
  StorageItem(std::string key, std::string jsonValue, PermissionType readPermission)
      : StorageItem("default", std::move(key), std::move(jsonValue), readPermission) {}

  std::string Collection;
  std::string Key;
  std::string JsonValue;
  PermissionType ReadPermission = PermissionType::Private;

  bool HasSameValues(const StorageItem& other) const {
    return Collection == other.Collection && Key == other.Key && JsonValue == other.JsonValue &&
           ReadPermission == other.ReadPermission;
  }
};

}  // namespace tilvane::storage
