#include "app/services/CacheManager.h"

#include <fstream>
#include <stdexcept>
#include <system_error>

#include "app/services/CacheManagerConstants.h"
#include "app/services/ICacheKeyStore.h"
#include "app/services/LogHelper.h"
#include "platform/crypto/Base64.h"
#include "platform/crypto/Des.h"
#include "platform/crypto/SecureRandom.h"
#include "platform/device/Application.h"
#include "platform/di/Injector.h"
#include "platform/json/Json.h"
#include "platform/json/JsonUtility.h"

namespace tilvane::app {

namespace fs = std::filesystem;

namespace {

constexpr std::size_t KeyLength = 8;
constexpr int KeyLetters = 25;  // a to y: the format never uses z

void WriteWhole(const fs::path& path, crypto::ByteView bytes) {
  // A crash mid-write must leave the old file, so the new content goes beside it and replaces it whole.
  fs::path temporary = path;
  temporary += ".tmp";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    out.flush();
    if (!out) throw std::runtime_error("[CacheManager]: Could not write '" + temporary.string() + "'");
  }
  fs::rename(temporary, path);
}

std::optional<crypto::Bytes> ReadWhole(const fs::path& path) {
  std::error_code ec;
  if (!fs::is_regular_file(path, ec)) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("[CacheManager]: Could not read '" + path.string() + "'");
  const auto size = fs::file_size(path);
  crypto::Bytes bytes(static_cast<std::size_t>(size));
  in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  if (!in) throw std::runtime_error("[CacheManager]: Could not read '" + path.string() + "'");
  return bytes;
}

}  // namespace

void CacheManager::Inject(di::Injector& in) { in(_keyStore); }

void CacheManager::Initialize() {
  const fs::path root = device::Application::PersistentDataPath();
  for (std::string_view relative : CacheManagerConstants::PathsToClear) DeletePath(root / relative);
}

std::optional<fs::path> CacheManager::Folder(CacheLocation location) {
  std::string_view relative;
  switch (location) {
    case CacheLocation::HybridConfigs: relative = CacheManagerConstants::HybridConfigsPath; break;
    case CacheLocation::HttpDownloads: relative = CacheManagerConstants::HttpDownloadsPath; break;
    default: return std::nullopt;
  }
  fs::path folder = device::Application::PersistentDataPath() / fs::path(relative).make_preferred();
  fs::create_directories(folder);
  return folder;
}

std::optional<fs::path> CacheManager::GetPath(CacheLocation location, std::string_view name) const {
  auto folder = Folder(location);
  if (!folder || name.empty()) return std::nullopt;
  return *folder / fs::path(name);
}

void CacheManager::Write(CacheLocation location, std::string_view name, crypto::ByteView bytes) {
  if (auto path = GetPath(location, name)) WriteWhole(*path, bytes);
}

void CacheManager::Write(CacheLocation location, std::string_view name, std::string_view text) {
  Write(location, name, crypto::AsBytes(text));
}

void CacheManager::WriteEncrypted(CacheLocation location, std::string_view name, std::string_view text) {
  auto path = GetPath(location, name);
  if (!path) return;
  const std::string key = GetKey();
  std::string error;
  auto cipher = crypto::Des::EncryptEcb(crypto::AsBytes(key), crypto::AsBytes(text), &error);
  if (!cipher) throw std::runtime_error("[CacheManager]: Could not encrypt the text: " + error);
  WriteWhole(*path, crypto::AsBytes(crypto::Base64::Encode(*cipher)));
}

void CacheManager::WriteJsonEncrypted(CacheLocation location, std::string_view name, const json::Json& record) {
  WriteEncrypted(location, name, json::Dump(record));
}

std::optional<crypto::Bytes> CacheManager::ReadBytes(CacheLocation location, std::string_view name) const {
  auto path = GetPath(location, name);
  if (!path) return std::nullopt;
  return ReadWhole(*path);
}

std::optional<std::string> CacheManager::ReadText(CacheLocation location, std::string_view name) const {
  auto bytes = ReadBytes(location, name);
  if (!bytes) return std::nullopt;
  return crypto::ToString(*bytes);
}

std::optional<std::string> CacheManager::ReadEncrypted(CacheLocation location, std::string_view name) {
  auto text = ReadText(location, name);
  if (!text || text->empty()) return std::nullopt;
  std::string error;
  auto cipher = crypto::Base64::Decode(*text, &error);
  std::optional<crypto::Bytes> plain;
  if (cipher) plain = crypto::Des::DecryptEcb(crypto::AsBytes(GetKey()), *cipher, &error);
  if (!plain) {
    LogHelper::WriteError("[CacheManager]: Could not decrypt the text: " + error);
    return std::nullopt;
  }
  return crypto::ToString(*plain);
}

std::optional<json::Json> CacheManager::ReadJsonEncrypted(CacheLocation location, std::string_view name) {
  auto text = ReadEncrypted(location, name);
  if (!text) return std::nullopt;
  std::string error;
  auto value = json::Parse(*text, &error);
  if (!value) LogHelper::WriteError("[CacheManager]: Error parsing json on encrypted json read: " + error);
  return value;
}

bool CacheManager::Exists(CacheLocation location, std::string_view name) const {
  auto path = GetPath(location, name);
  std::error_code ec;
  return path && fs::exists(*path, ec);
}

void CacheManager::Delete(CacheLocation location, std::string_view name) {
  auto path = GetPath(location, name);
  if (path && fs::is_regular_file(*path)) fs::remove(*path);
}

void CacheManager::Clear(CacheLocation location) {
  auto folder = Folder(location);
  if (!folder) return;
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(*folder, ec)) DeletePath(entry.path());
}

void CacheManager::Clear(CacheLocation location, const std::function<bool(const std::string&)>& shouldDelete) {
  auto folder = Folder(location);
  if (!folder) return;
  for (const auto& entry : fs::directory_iterator(*folder)) {
    if (!entry.is_regular_file()) continue;
    if (shouldDelete(entry.path().filename().string())) fs::remove(entry.path());
  }
}

void CacheManager::DeletePath(const fs::path& path) {
  try {
    if (!fs::exists(fs::symlink_status(path))) return;
    if (fs::is_directory(fs::symlink_status(path))) {
      fs::remove_all(path);
    } else {
      fs::remove(path);
    }
  } catch (const std::exception& e) {
    LogHelper::WriteError("[CacheManager]: Error clearing path '" + path.string() + "': " + e.what());
  }
}

std::string CacheManager::GetKey() {
  if (!_keyStore) throw std::logic_error("[CacheManager]: no key store was given");
  std::string key = _keyStore->EncryptionKey();
  if (key.size() == KeyLength) return key;
  key.clear();
  for (std::size_t i = 0; i < KeyLength; ++i) key += static_cast<char>('a' + crypto::SecureRandom::Range(0, KeyLetters));
  _keyStore->SetEncryptionKey(key);
  return key;
}

}  // namespace tilvane::app
