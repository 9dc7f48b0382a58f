// Cache files under the persistent-data folder, plain or encrypted with the per-install key.
//
// Encrypted files hold one line: Base64 (with padding) of DES-ECB with PKCS#7 padding of the UTF-8 text,
// keyed with the eight letters of the install's key. The key is made on first use from the secure random
// source (letters a to y) and kept in the player's saved data, which is never mirrored to the server.
//
// A location other than the two folders, or an empty name, makes an operation do nothing and answer none
// or false. A file is written to a temporary file beside it and renamed over the old one, so a crash
// leaves either the old content or the new. Unreadable encrypted content (foreign key, corruption) reads
// as none and is logged. File-system failures of writes, reads and deletes reach the caller. Main thread
// only.
#pragma once
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "app/services/CacheLocation.h"
#include "platform/crypto/Bytes.h"
#include "platform/di/Lifecycle.h"
#include "platform/json/JsonFwd.h"

namespace tilvane::di {
class Injector;
}

namespace tilvane::app {

class ICacheKeyStore;

class CacheManager : public di::IInitializable {
 public:
  CacheManager() = default;
  // Made directly (tests, benchmarks); the store must outlive the manager.
  explicit CacheManager(ICacheKeyStore& keyStore) : _keyStore(&keyStore) {}

  void Inject(di::Injector& in);
  // Deletes the obsolete paths of CacheManagerConstants::PathsToClear.
  void Initialize() override;

  void Write(CacheLocation location, std::string_view name, crypto::ByteView bytes);
  void Write(CacheLocation location, std::string_view name, std::string_view text);
  void WriteEncrypted(CacheLocation location, std::string_view name, std::string_view text);
  void WriteJsonEncrypted(CacheLocation location, std::string_view name, const json::Json& record);

  [[nodiscard]] std::optional<crypto::Bytes> ReadBytes(CacheLocation location, std::string_view name) const;
  [[nodiscard]] std::optional<std::string> ReadText(CacheLocation location, std::string_view name) const;
  [[nodiscard]] std::optional<std::string> ReadEncrypted(CacheLocation location, std::string_view name);
  [[nodiscard]] std::optional<json::Json> ReadJsonEncrypted(CacheLocation location, std::string_view name);

  // A file or a folder of that name.
  [[nodiscard]] bool Exists(CacheLocation location, std::string_view name) const;
  [[nodiscard]] std::optional<std::filesystem::path> GetPath(CacheLocation location, std::string_view name) const;
  // Deletes the file; a folder of that name stays.
  void Delete(CacheLocation location, std::string_view name);
  // Deletes everything inside the location's folder; the folder stays.
  void Clear(CacheLocation location);
  // Deletes each file directly inside the folder (sub-folders are not visited) for which `shouldDelete`,
  // given the file's path relative to the folder, answers true.
  void Clear(CacheLocation location, const std::function<bool(const std::string&)>& shouldDelete);

  // The install's key, made and saved when missing or not eight characters long.
  std::string GetKey();

 private:
  // The location's folder, created when missing; none for an unknown location.
  static std::optional<std::filesystem::path> Folder(CacheLocation location);
  static void DeletePath(const std::filesystem::path& path);

  ICacheKeyStore* _keyStore = nullptr;
};

}  // namespace tilvane::app
