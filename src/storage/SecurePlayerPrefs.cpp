#include "storage/SecurePlayerPrefs.h"

#include <charconv>
#include <cmath>
#include <stdexcept>
#include <system_error>

#include "app/config/SecurityConfig.h"
#include "app/services/LogHelper.h"
#include "platform/crypto/Base64.h"
#include "platform/crypto/Des.h"
#include "platform/crypto/Hash.h"
#include "platform/crypto/SecureRandom.h"
#include "platform/device/PlayerPrefs.h"

namespace tilvane::storage {
namespace {

using device::PlayerPrefs;

constexpr std::size_t kInstallNumberDigits = 3;

std::string Companion(std::string_view name, std::string_view suffix) {
  std::string companion(name);
  companion += suffix;
  return companion;
}

// Three decimal digits from 100 to 999: anything else was not written by the game.
bool IsInstallNumber(std::string_view text) {
  if (text.size() != kInstallNumberDigits || text.front() == '0') return false;
  for (const char c : text)
    if (c < '0' || c > '9') return false;
  return true;
}

std::string DrawInstallNumber() { return std::to_string(crypto::SecureRandom::Range(100, 1000)); }

bool ParseInt(std::string_view text, int& value) {
  const auto end = text.data() + text.size();
  const auto result = std::from_chars(text.data(), end, value);
  return result.ec == std::errc() && result.ptr == end;
}

bool ParseFloat(std::string_view text, float& value) {
  const auto end = text.data() + text.size();
  const auto result = std::from_chars(text.data(), end, value);
  return result.ec == std::errc() && result.ptr == end;
}

// The check text of a float: the text of floor(value x 1000), so values closer than a thousandth share it.
std::string FloatCheckText(float value) { return SecurePlayerPrefs::FloatText(std::floor(value * 1000.0f)); }

}  // namespace

std::string SecurePlayerPrefs::FloatText(float value) {
  char text[32];
  const auto written = std::to_chars(text, text + sizeof text, value);
  return std::string(text, written.ptr);
}

void SecurePlayerPrefs::Initialize(const app::SecurityConfig& config) {
  const std::string& prefix = config.PlayerPrefsEncryptPrivateKeyPrefix;
  const std::string& suffix = config.PlayerPrefsEncryptPrivateKeySuffix;
  if (prefix.size() + kInstallNumberDigits + suffix.size() != crypto::Des::KeySize ||
      prefix.size() + config.PlayerPrefsEncryptPrivateKeyRandom.size() + suffix.size() != crypto::Des::KeySize) {
    throw std::invalid_argument(
        "[SecurePlayerPrefs]: PlayerPrefsEncryptPrivateKeyPrefix, PlayerPrefsEncryptPrivateKeyRandom and "
        "PlayerPrefsEncryptPrivateKeySuffix must make an 8-byte key with a three-character middle part");
  }
  if (config.PlayerPrefsHashKeys.empty()) {
    throw std::invalid_argument("[SecurePlayerPrefs]: PlayerPrefsHashKeys must hold at least one hash key");
  }
  if (config.PlayerPrefsEncryptRandomKeyName.empty()) {
    throw std::invalid_argument("[SecurePlayerPrefs]: PlayerPrefsEncryptRandomKeyName must not be empty");
  }

  _isInit = false;
  _hashKeys = config.PlayerPrefsHashKeys;
  const std::string& entryName = config.PlayerPrefsEncryptRandomKeyName;
  _privateEncryptKey = prefix + config.PlayerPrefsEncryptPrivateKeyRandom + suffix;  // the bootstrap key

  std::string number;
  if (PlayerPrefs::HasKey(entryName)) {
    number = GetString(entryName, {});
    if (!IsInstallNumber(number)) {
      // A key without its middle part would have the wrong length: start a new number instead. Entries
      // written under the old one then fail their checks and read as defaults.
      app::LogHelper::WriteWarning(
          "[SecurePlayerPrefs]: The stored install key failed its check; a new one was made and older saved "
          "values will read as defaults.");
      number = DrawInstallNumber();
      SetString(entryName, number);
    }
  } else {
    number = DrawInstallNumber();
    SetString(entryName, number);
  }
  _privateEncryptKey = prefix + number + suffix;
  _isInit = true;
}

bool SecurePlayerPrefs::HasKey(std::string_view name) const { return PlayerPrefs::HasKey(name); }

std::string SecurePlayerPrefs::Encrypt(std::string_view text) const {
  std::string error;
  const auto cipher = crypto::Des::EncryptEcb(crypto::AsBytes(_privateEncryptKey), crypto::AsBytes(text), &error);
  // Only a missing cipher or a broken key can fail here; both are set-up faults, never data faults.
  if (!cipher) throw std::runtime_error("[SecurePlayerPrefs]: values cannot be enciphered: " + error);
  return crypto::Base64::Encode(crypto::ByteView(*cipher));
}

bool SecurePlayerPrefs::Decrypt(std::string_view stored, std::string& text) const {
  const auto cipher = crypto::Base64::Decode(stored);
  if (!cipher) return false;
  const auto plain = crypto::Des::DecryptEcb(crypto::AsBytes(_privateEncryptKey), crypto::ByteView(*cipher));
  if (!plain) return false;
  text = crypto::ToString(crypto::ByteView(*plain));
  return true;
}

bool SecurePlayerPrefs::ReadDecrypted(std::string_view name, std::string& text) const {
  const std::string stored = PlayerPrefs::GetString(name, {});
  if (stored.empty()) return false;
  if (!Decrypt(stored, text)) {
    LogReadError(name, "could not be deciphered");
    return false;
  }
  return true;
}

std::string SecurePlayerPrefs::HashOf(std::string_view type, std::string_view hashKey,
                                      std::string_view checkText) const {
  std::string input;
  input.reserve(type.size() + _privateEncryptKey.size() + hashKey.size() + checkText.size() + 3);
  input.append(type).append("_").append(_privateEncryptKey).append("_").append(hashKey).append("_").append(checkText);
  return crypto::Hash::Md5Hex(std::string_view(input));
}

void SecurePlayerPrefs::SaveHashEncryption(std::string_view name, std::string_view type, std::string_view checkText) {
  const int index = crypto::SecureRandom::Range(0, static_cast<int>(_hashKeys.size()));
  const std::string hash = HashOf(type, _hashKeys[static_cast<std::size_t>(index)], checkText);
  PlayerPrefs::SetString(Companion(name, EncryptionCheckSuffix), hash);
  PlayerPrefs::SetInt(Companion(name, UsedKeySuffix), index);
}

bool SecurePlayerPrefs::CheckHashEncryption(std::string_view name, std::string_view type,
                                            std::string_view checkText) const {
  const int index = PlayerPrefs::GetInt(Companion(name, UsedKeySuffix), 0);
  if (index < 0 || static_cast<std::size_t>(index) >= _hashKeys.size()) return false;
  const std::string checkName = Companion(name, EncryptionCheckSuffix);
  if (!PlayerPrefs::HasKey(checkName)) return false;
  return PlayerPrefs::GetString(checkName, {}) == HashOf(type, _hashKeys[static_cast<std::size_t>(index)], checkText);
}

void SecurePlayerPrefs::LogReadError(std::string_view name, std::string_view what) const {
  if (!_logErrorsEnabled) return;
  std::string message = "[SecurePlayerPrefs]: The saved value ";
  message.append(name).append(" ").append(what).append("; the default is used.");
  app::LogHelper::WriteError(message);
}

void SecurePlayerPrefs::SetString(std::string_view name, std::string_view value, std::string_view type,
                                  std::string_view hashValue) {
  PlayerPrefs::SetString(name, Encrypt(value));
  SaveHashEncryption(name, type, hashValue.empty() ? value : hashValue);
  Save();
}

std::string SecurePlayerPrefs::GetString(std::string_view name, std::string_view defaultValue) const {
  const std::string stored = PlayerPrefs::GetString(name, {});
  if (stored.empty() || stored == defaultValue) return std::string(defaultValue);
  std::string text;
  if (!Decrypt(stored, text)) {
    LogReadError(name, "could not be deciphered");
    return std::string(defaultValue);
  }
  if (!CheckHashEncryption(name, "string", text)) {
    LogReadError(name, "failed its check");
    return std::string(defaultValue);
  }
  return text;
}

void SecurePlayerPrefs::SetInt(std::string_view name, int value) {
  const std::string text = std::to_string(value);
  SetString(name, text, "int", text);
}

void SecurePlayerPrefs::SetFloat(std::string_view name, float value) {
  SetString(name, FloatText(value), "float", FloatCheckText(value));
}

void SecurePlayerPrefs::SetBool(std::string_view name, bool value) {
  const std::string_view text = value ? "1" : "0";
  SetString(name, text, "bool", text);
}

int SecurePlayerPrefs::GetInt(std::string_view name, int defaultValue) const {
  std::string text;
  if (!ReadDecrypted(name, text)) return defaultValue;
  int value = 0;
  if (!ParseInt(text, value)) {
    LogReadError(name, "is not an integer");
    return defaultValue;
  }
  if (!CheckHashEncryption(name, "int", text)) {
    LogReadError(name, "failed its check");
    return defaultValue;
  }
  return value;
}

float SecurePlayerPrefs::GetFloat(std::string_view name, float defaultValue) const {
  std::string text;
  if (!ReadDecrypted(name, text)) return defaultValue;
  float value = 0;
  if (!ParseFloat(text, value)) {
    LogReadError(name, "is not a number");
    return defaultValue;
  }
  if (!CheckHashEncryption(name, "float", FloatCheckText(value))) {
    LogReadError(name, "failed its check");
    return defaultValue;
  }
  return value;
}

bool SecurePlayerPrefs::GetBool(std::string_view name, bool defaultValue) const {
  std::string text;
  if (!ReadDecrypted(name, text)) return defaultValue;
  const bool value = text == "1";
  if (!CheckHashEncryption(name, "bool", value ? "1" : "0")) {
    LogReadError(name, "failed its check");
    return defaultValue;
  }
  return value;
}

void SecurePlayerPrefs::DeleteKey(std::string_view name) {
  PlayerPrefs::DeleteKey(name);
  PlayerPrefs::DeleteKey(Companion(name, EncryptionCheckSuffix));
  PlayerPrefs::DeleteKey(Companion(name, UsedKeySuffix));
}

void SecurePlayerPrefs::DeleteAll() { PlayerPrefs::DeleteAll(); }

void SecurePlayerPrefs::Save() { PlayerPrefs::Save(); }

}  // namespace tilvane::storage
