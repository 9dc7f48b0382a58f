// The enciphered preference store: texts, integers, floats and booleans by name in the device's
// preferences, each guarded by a check value so that an entry edited outside the game reads as the
// caller's default.
//
// A value stored under K takes three entries of the device store:
//   K                      Base64 of the DES-ECB (PKCS#7) ciphertext of the value's text
//   K + "_encryption_check" 32 lower-case hex digits: MD5 of type + "_" + cipher key + "_" + hash key + "_" + check text
//   K + "_used_key"        (integer) which of the configured hash keys made the check value
// The 8-byte cipher key is the configured prefix, a three-digit number drawn once per installation and
// the configured suffix. The number itself is stored as a protected text under the configured entry name,
// enciphered with the bootstrap key (prefix, fixed middle part, suffix). DES and MD5 are the stored format
// of the saved data, not a choice for new data. Key parts and hash keys come from the security settings;
// neither they nor the per-install number are ever logged.
//
// Reads never throw: a missing entry, bad Base64, a cipher failure, a parse failure or a failed check
// all give the caller's default, and the entry's name (never its value) is logged the first time.
// Main thread only.
#pragma once
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "storage/RecordText.h"

namespace tilvane::app {
struct SecurityConfig;
}

namespace tilvane::storage {

class SecurePlayerPrefs {
 public:
  static constexpr std::string_view EncryptionCheckSuffix = "_encryption_check";
  static constexpr std::string_view UsedKeySuffix = "_used_key";
  // Left only by a write cut short in a version that committed the three entries one by one (today's writes
  // commit them together and delete it): the new value's cipher text, check value and hash key index in one
  // entry, read in place of the three when they do not match.
  static constexpr std::string_view PendingSuffix = "_pending";
  // Entries written under a per-install number that was lost and could not be recovered are kept, renamed
  // to AsidePrefix + n + "." + their name, rather than deleted.
  static constexpr std::string_view AsidePrefix = "aside-";

  // Builds the working cipher key, drawing and storing the per-install number on the first run. A stored
  // number that fails its check is recovered from the saved values (the one of the 900 under which one of
  // them verifies) and stored again; only when none verifies is a new one drawn, the older entries kept
  // aside, and a warning logged. Settings
  // that cannot give an 8-byte key, or give no hash key, throw std::invalid_argument (the message names
  // the settings, never their values).
  void Initialize(const app::SecurityConfig& securityConfig);
  bool IsInitialized() const { return _isInit; }
  void SetLogErrorsEnabled(bool enabled) { _logErrorsEnabled = enabled; }

  bool HasKey(std::string_view name) const;

  // `type` is the type name mixed into the check value; the check is made over `hashValue`, or over the
  // value itself when `hashValue` is empty. The value's entries are on the device together when this returns
  // (one commit of the device store); Save() also folds the store's log into its file.
  void SetString(std::string_view name, std::string_view value, std::string_view type = "string",
                 std::string_view hashValue = {});
  std::string GetString(std::string_view name, std::string_view defaultValue = {}) const;

  void SetInt(std::string_view name, int value);
  void SetFloat(std::string_view name, float value);
  void SetBool(std::string_view name, bool value);
  int GetInt(std::string_view name, int defaultValue = 0) const;
  float GetFloat(std::string_view name, float defaultValue = 0) const;
  bool GetBool(std::string_view name, bool defaultValue = false) const;

  // The entry and its companions.
  void DeleteKey(std::string_view name);
  // Every entry of the device store.
  void DeleteAll();
  void Save();

  // A record as its JSON text (see RecordText.h).
  template <class T>
  void SaveJsonObject(std::string_view name, const T& object) {
    SetString(name, ToJsonText(object));
  }
  // The record stored under the name when its text is there, verified, not empty and a JSON object;
  // otherwise `defaultObject`, which is then stored in its place (unless absent defaults are not stored).
  template <class T>
  T ReadOrInitializeJsonObject(std::string_view name, const T& defaultObject);

  // On by default. A process whose store is thrown away when it ends (the headless player, one store per
  // game) turns it off: a record that is absent is then given as its default without writing it, so the
  // game does not encipher some thirty defaults that nothing reads back; the record is written when it
  // is first saved. A record that is present but unreadable is still replaced by its default.
  static void SetAbsentDefaultsStored(bool stored) noexcept { _absentDefaultsStored = stored; }
  static bool AbsentDefaultsStored() noexcept { return _absentDefaultsStored; }

  // The text of a float as it is enciphered and checked: the shortest text that reads back as the same
  // float ("1.0004", "1000").
  static std::string FloatText(float value);

 private:
  std::string RecoverInstallNumber(std::string_view prefix, std::string_view suffix, std::string_view entryName) const;
  static bool IsProtectedEntry(const std::string& key);
  bool HasProtectedEntries(std::string_view entryName) const;
  // Renames every entry but the per-install number's; returns the prefix given to them.
  static std::string MoveEntriesAside(std::string_view entryName);
  std::string Encrypt(std::string_view text) const;
  // False when the stored text cannot be decoded or deciphered with the working key.
  bool Decrypt(std::string_view stored, std::string& text) const;
  // Gives the check text of a decrypted text, or false when the text is not of the value's type.
  using CheckTextOf = std::function<bool(const std::string& text, std::string& checkText)>;
  // The decrypted text of the entry, or of a cut-short write's copy, that passes its check.
  bool ReadValue(std::string_view name, std::string_view type, const CheckTextOf& checkTextOf, std::string& text) const;
  std::string HashOf(std::string_view type, std::string_view hashKey, std::string_view checkText) const;
  bool CheckHashEncryption(std::string_view name, std::string_view type, std::string_view checkText) const;
  void LogReadError(std::string_view name, std::string_view what) const;

  static inline bool _absentDefaultsStored = true;

  std::string _privateEncryptKey;
  std::vector<std::string> _hashKeys;
  bool _isInit = false;
  bool _logErrorsEnabled = false;
  mutable std::set<std::string, std::less<>> _reportedEntries;  // names only, never values
};

template <class T>
T SecurePlayerPrefs::ReadOrInitializeJsonObject(std::string_view name, const T& defaultObject) {
  if (!HasKey(name)) {
    if (!_absentDefaultsStored) return defaultObject;
  } else {
    const std::string text = GetString(name, {});
    if (!text.empty()) {
      if (auto object = FromJsonText<T>(text)) return std::move(*object);
      LogReadError(name, "is not a JSON object");
    }
  }
  SaveJsonObject(name, defaultObject);
  return defaultObject;
}

}  // namespace tilvane::storage
