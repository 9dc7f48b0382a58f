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

std::string SecurePlayerPrefs::HashOf(std::string_view type, std::string_view hashKey,
                                      std::string_view checkText) const {
  std::string input;
  input.reserve(type.size() + _privateEncryptKey.size() + hashKey.size() + checkText.size() + 3);
  input.append(type).append("_").append(_privateEncryptKey).append("_").append(hashKey).append("_").append(checkText);
  return crypto::Hash::Md5Hex(std::string_view(input));
}

void SecurePlayerPrefs::SaveHashEncryption(std::string_view name, std::string_view check, int index) {
  PlayerPrefs::SetString(Companion(name, EncryptionCheckSuffix), check);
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
  const std::string cipher = Encrypt(value);
  const int index = crypto::SecureRandom::Range(0, static_cast<int>(_hashKeys.size()));
  const std::string check = HashOf(type, _hashKeys[static_cast<std::size_t>(index)], hashValue.empty() ? value : hashValue);
  // The device commits each entry on its own. The whole new value goes first into one entry, so that a
  // process killed between the three writes below leaves a copy that reads in their place.
  const std::string pendingName = Companion(name, PendingSuffix);
  PlayerPrefs::SetString(pendingName, cipher + ' ' + check + ' ' + std::to_string(index));
  PlayerPrefs::SetString(name, cipher);
  SaveHashEncryption(name, check, index);
  PlayerPrefs::DeleteKey(pendingName);
}

bool SecurePlayerPrefs::ReadValue(std::string_view name, std::string_view type, const CheckTextOf& checkTextOf,
                                  std::string& text) const {
  std::string checkText;
  const std::string stored = PlayerPrefs::GetString(name, {});
  if (!stored.empty()) {
    if (!Decrypt(stored, text)) {
      LogReadError(name, "could not be deciphered");
    } else if (!checkTextOf(text, checkText)) {
      LogReadError(name, "is not of its type");
    } else if (CheckHashEncryption(name, type, checkText)) {
      return true;
    } else {
      LogReadError(name, "failed its check");
    }
  }
  // A write cut short leaves the whole new value in one entry: it counts when it passes its own check.
  const std::string pending = PlayerPrefs::GetString(Companion(name, PendingSuffix), {});
  if (pending.empty()) return false;
  const std::size_t first = pending.find(' ');
  const std::size_t second = first == std::string::npos ? first : pending.find(' ', first + 1);
  int index = -1;
  if (second == std::string::npos || !ParseInt(std::string_view(pending).substr(second + 1), index) || index < 0 ||
      static_cast<std::size_t>(index) >= _hashKeys.size()) {
    return false;
  }
  if (!Decrypt(std::string_view(pending).substr(0, first), text) || !checkTextOf(text, checkText)) return false;
  return pending.compare(first + 1, second - first - 1,
                         HashOf(type, _hashKeys[static_cast<std::size_t>(index)], checkText)) == 0;
}

std::string SecurePlayerPrefs::GetString(std::string_view name, std::string_view defaultValue) const {
  const std::string stored = PlayerPrefs::GetString(name, {});
  if (!stored.empty() && stored == defaultValue) return std::string(defaultValue);
  std::string text;
  const auto same = [](const std::string& value, std::string& checkText) {
    checkText = value;
    return true;
  };
  return ReadValue(name, "string", same, text) ? text : std::string(defaultValue);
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
  int value = defaultValue;
  std::string text;
  const auto parse = [&value](const std::string& read, std::string& checkText) {
    checkText = read;
    return ParseInt(read, value);
  };
  return ReadValue(name, "int", parse, text) ? value : defaultValue;
}

float SecurePlayerPrefs::GetFloat(std::string_view name, float defaultValue) const {
  float value = defaultValue;
  std::string text;
  const auto parse = [&value](const std::string& read, std::string& checkText) {
    if (!ParseFloat(read, value)) return false;
    checkText = FloatCheckText(value);
    return true;
  };
  return ReadValue(name, "float", parse, text) ? value : defaultValue;
}

bool SecurePlayerPrefs::GetBool(std::string_view name, bool defaultValue) const {
  bool value = defaultValue;
  std::string text;
  const auto parse = [&value](const std::string& read, std::string& checkText) {
    value = read == "1";
    checkText = value ? "1" : "0";
    return true;
  };
  return ReadValue(name, "bool", parse, text) ? value : defaultValue;
}

void SecurePlayerPrefs::DeleteKey(std::string_view name) {
  PlayerPrefs::DeleteKey(name);
  PlayerPrefs::DeleteKey(Companion(name, PendingSuffix));
  PlayerPrefs::DeleteKey(Companion(name, EncryptionCheckSuffix));
  PlayerPrefs::DeleteKey(Companion(name, UsedKeySuffix));
}

void SecurePlayerPrefs::DeleteAll() { PlayerPrefs::DeleteAll(); }

void SecurePlayerPrefs::Save() { PlayerPrefs::Save(); }

}  // namespace tilvane::storage
