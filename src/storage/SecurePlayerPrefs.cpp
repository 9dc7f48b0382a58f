#include "storage/SecurePlayerPrefs.h"

#include <algorithm>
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

bool DecryptWith(std::string_view key, std::string_view stored, std::string& text) {
  const auto cipher = crypto::Base64::Decode(stored);
  if (!cipher) return false;
  const auto plain = crypto::Des::DecryptEcb(crypto::AsBytes(key), crypto::ByteView(*cipher));
  if (!plain) return false;
  text = crypto::ToString(crypto::ByteView(*plain));
  return true;
}

std::string HashWith(std::string_view key, std::string_view type, std::string_view hashKey, std::string_view checkText) {
  std::string input;
  input.reserve(type.size() + key.size() + hashKey.size() + checkText.size() + 3);
  input.append(type).append("_").append(key).append("_").append(hashKey).append("_").append(checkText);
  return crypto::Hash::Md5Hex(std::string_view(input));
}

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
  const bool stored = PlayerPrefs::HasKey(entryName);
  if (stored) number = GetString(entryName, {});
  if (!IsInstallNumber(number)) {
    // Without the number every saved value is out of reach. It is one of 900: the one under which a
    // stored value passes its check is the number it was written with.
    number = RecoverInstallNumber(prefix, suffix, entryName);
    if (!number.empty()) {
      if (stored)
        app::LogHelper::WriteWarning("[SecurePlayerPrefs]: The stored install key failed its check; it was recovered "
                                     "from the saved values and stored again.");
    } else {
      number = DrawInstallNumber();
      if (stored || HasProtectedEntries(entryName)) {
        const std::string aside = MoveEntriesAside(entryName);
        app::LogHelper::WriteWarning("[SecurePlayerPrefs]: The stored install key failed its check and no saved "
                                     "value could be read without it; a new one was made and the older saved values "
                                     "were kept aside under \"" + aside + "\".");
      }
    }
    SetString(entryName, number);
  }
  _privateEncryptKey = prefix + number + suffix;
  _isInit = true;
}

bool SecurePlayerPrefs::HasKey(std::string_view name) const { return PlayerPrefs::HasKey(name); }

std::string SecurePlayerPrefs::RecoverInstallNumber(std::string_view prefix, std::string_view suffix,
                                                    std::string_view entryName) const {
  // The smallest protected value is the cheapest to try 900 keys on.
  std::string known;
  std::size_t shortest = std::string::npos;
  for (const std::string& key : PlayerPrefs::Keys()) {
    if (key == entryName || !IsProtectedEntry(key)) continue;
    const std::size_t size = PlayerPrefs::GetString(key).size();
    if (size > 0 && size < shortest) {
      shortest = size;
      known = key;
    }
  }
  if (known.empty()) return {};
  const std::string stored = PlayerPrefs::GetString(known);
  const std::string check = PlayerPrefs::GetString(Companion(known, EncryptionCheckSuffix));
  const int index = PlayerPrefs::GetInt(Companion(known, UsedKeySuffix), -1);
  if (index < 0 || static_cast<std::size_t>(index) >= _hashKeys.size()) return {};
  const std::string& hashKey = _hashKeys[static_cast<std::size_t>(index)];
  for (int candidate = 100; candidate <= 999; ++candidate) {
    const std::string number = std::to_string(candidate);
    const std::string key = std::string(prefix) + number + std::string(suffix);
    std::string text;
    if (!DecryptWith(key, stored, text)) continue;
    // The value's type is not stored; the check of each type is tried in turn.
    int integer = 0;
    float real = 0;
    const bool matches = HashWith(key, "string", hashKey, text) == check ||
                         (ParseInt(text, integer) && HashWith(key, "int", hashKey, text) == check) ||
                         (ParseFloat(text, real) && HashWith(key, "float", hashKey, FloatCheckText(real)) == check) ||
                         HashWith(key, "bool", hashKey, text == "1" ? "1" : "0") == check;
    if (matches) return number;
  }
  return {};
}

bool SecurePlayerPrefs::IsProtectedEntry(const std::string& key) {
  return !key.starts_with(AsidePrefix) && PlayerPrefs::HasKey(Companion(key, EncryptionCheckSuffix)) &&
         PlayerPrefs::HasKey(Companion(key, UsedKeySuffix));
}

bool SecurePlayerPrefs::HasProtectedEntries(std::string_view entryName) const {
  for (const std::string& key : PlayerPrefs::Keys())
    if (key != entryName && IsProtectedEntry(key)) return true;
  return false;
}

std::string SecurePlayerPrefs::MoveEntriesAside(std::string_view entryName) {
  const std::vector<std::string> keys = PlayerPrefs::Keys();
  std::string prefix;
  for (int n = 1;; ++n) {
    prefix = std::string(AsidePrefix) + std::to_string(n) + ".";
    const bool used = std::any_of(keys.begin(), keys.end(), [&](const std::string& key) { return key.starts_with(prefix); });
    if (!used) break;
  }
  const std::string entryCheck = Companion(entryName, EncryptionCheckSuffix);
  const std::string entryIndex = Companion(entryName, UsedKeySuffix);
  for (const std::string& key : keys) {
    if (key.starts_with(AsidePrefix) || key == entryName || key == entryCheck || key == entryIndex) continue;
    PlayerPrefs::RenameKey(key, prefix + key);
  }
  return prefix;
}

std::string SecurePlayerPrefs::Encrypt(std::string_view text) const {
  std::string error;
  const auto cipher = crypto::Des::EncryptEcb(crypto::AsBytes(_privateEncryptKey), crypto::AsBytes(text), &error);
  // Only a missing cipher or a broken key can fail here; both are set-up faults, never data faults.
  if (!cipher) throw std::runtime_error("[SecurePlayerPrefs]: values cannot be enciphered: " + error);
  return crypto::Base64::Encode(crypto::ByteView(*cipher));
}

bool SecurePlayerPrefs::Decrypt(std::string_view stored, std::string& text) const {
  return DecryptWith(_privateEncryptKey, stored, text);
}

std::string SecurePlayerPrefs::HashOf(std::string_view type, std::string_view hashKey,
                                      std::string_view checkText) const {
  return HashWith(_privateEncryptKey, type, hashKey, checkText);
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
  // Every failure when asked for; otherwise each entry once, so damage shows without flooding the log.
  if (!_logErrorsEnabled && !_reportedEntries.emplace(name).second) return;
  std::string message = "[SecurePlayerPrefs]: The saved value ";
  message.append(name).append(" ").append(what).append("; the default is used.");
  app::LogHelper::WriteError(message);
}

void SecurePlayerPrefs::SetString(std::string_view name, std::string_view value, std::string_view type,
                                  std::string_view hashValue) {
  const std::string cipher = Encrypt(value);
  const int index = crypto::SecureRandom::Range(0, static_cast<int>(_hashKeys.size()));
  const std::string check = HashOf(type, _hashKeys[static_cast<std::size_t>(index)], hashValue.empty() ? value : hashValue);
  // The three entries reach the device in one commit, so a process killed at any moment keeps the old value or
  // the new one whole. A copy left by a write cut short under the older one-entry-at-a-time writes goes with it.
  const std::string checkName = Companion(name, EncryptionCheckSuffix);
  const std::string indexName = Companion(name, UsedKeySuffix);
  const std::string pendingName = Companion(name, PendingSuffix);
  const device::PrefsChange changes[] = {
      device::PrefsChange::String(name, cipher),
      device::PrefsChange::String(checkName, check),
      device::PrefsChange::Int(indexName, index),
      device::PrefsChange::Delete(pendingName),
  };
  PlayerPrefs::SetTogether(changes);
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
