/*
 * Checks that protected values read back on the installation that wrote them, and that edited,
 * copied or half-written ones give the default or are recovered. One value takes three device
 * entries: the cipher text under its name, a check value, and the index of the hash key used in
 * that check. The working key is the settings' prefix and suffix around a three-digit number,
 * which each installation keeps in an entry of its own. Most tests store through
 * SecurePlayerPrefs, alter the raw entries through PlayerPrefs and read again. Initialize has to
 * come first, since it settles the number.
 */
#include "storage/SecurePlayerPrefs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "StorageTest.h"
#include "app/config/ConfigAssets.h"
#include "app/services/LogHelper.h"
#include "platform/crypto/Base64.h"
#include "platform/crypto/Des.h"
#include "platform/crypto/Hash.h"
#include "platform/device/PlayerPrefs.h"

namespace tilvane::storage {
namespace {

using device::PlayerPrefs;

// The three device entries of one protected value.
struct RawEntries {
  std::string value;
  // MD5 in hex over the type word, the working key, one hash key and the check text, joined by
  // underscores. The entry's name is not part of it.
  std::string check;
  // Index into the settings' PlayerPrefsHashKeys.
  int usedKey = 0;

  static RawEntries Of(const std::string& name) {
    return {PlayerPrefs::GetString(name), PlayerPrefs::GetString(name + "_encryption_check"),
            PlayerPrefs::GetInt(name + "_used_key")};
  }
  void WriteTo(const std::string& name) const {
    PlayerPrefs::SetString(name, value);
    PlayerPrefs::SetString(name + "_encryption_check", check);
    PlayerPrefs::SetInt(name + "_used_key", usedKey);
  }
};

// Collects what the game's log front writes.
class LogHelperCapture {
 public:
  LogHelperCapture() {
    // SetSink hands back the sink it replaces, which is kept for the destructor. The lambda holds
    // `this`, so the capture must stay where it was built.
    _previous = app::LogHelper::SetSink([this](core::LogLevel level, std::string_view message) {
      messages.push_back({level, std::string(message)});
    });
  }
  // Puts the earlier sink back; otherwise the log would go on writing into a destroyed object.
  // Nested captures must therefore end in reverse order.
  ~LogHelperCapture() { app::LogHelper::SetSink(std::move(_previous)); }
  bool Contains(std::string_view fragment) const {
    for (const auto& entry : messages)
      if (entry.message.find(fragment) != std::string::npos) return true;
    return false;
  }
  std::vector<core::LogEntry> messages;

 private:
  app::LogHelper::Sink _previous;
};

class SecurePlayerPrefsTest : public StorageTest {
 protected:
  SecurePlayerPrefsTest() { prefs.Initialize(Security()); }

  std::string Md5Hex(const std::string& text) { return crypto::Hash::Md5Hex(std::string_view(text)); }

  // The working key, found the way someone holding the settings would: the one per-install number
  // whose check value of a known string matches.
  std::string WorkingKey(const std::string& name, const std::string& value) {
    const auto config = Security();
    const RawEntries raw = RawEntries::Of(name);
    std::vector<std::string> matches;
    // Three digits without a leading zero leave 900 candidates, few enough to try them all.
    for (int number = 100; number <= 999; ++number) {
      const std::string key =
          config.PlayerPrefsEncryptPrivateKeyPrefix + std::to_string(number) + config.PlayerPrefsEncryptPrivateKeySuffix;
      const std::string& hashKey = config.PlayerPrefsHashKeys.at(static_cast<std::size_t>(raw.usedKey));
      // Works only for an entry stored with the type word "string" and with `value` as its check
      // text. The check must be intact and the index valid, as at() throws otherwise.
      if (Md5Hex("string_" + key + "_" + hashKey + "_" + value) == raw.check) matches.push_back(key);
    }
    EXPECT_EQ(matches.size(), 1u);
    return matches.empty() ? std::string() : matches.front();
  }

  // Stores `text` enciphered under `name` but keeps the check entries that `name` had.
  void ReplaceCipherText(const std::string& name, const std::string& text) {
    RawEntries raw = RawEntries::Of(name);
    // The cipher text depends on the working key and not on the entry's name, so what is
    // enciphered under "Scratch" also deciphers under `name`. A read of `name` then meets new text
    // with the check of the old value.
    prefs.SetString("Scratch", text);
    raw.value = PlayerPrefs::GetString("Scratch");
    raw.WriteTo(name);
  }

  SecurePlayerPrefs prefs;
};

TEST_F(SecurePlayerPrefsTest, ValuesReadBackOnTheSameInstallation) {
  const std::vector<std::string> texts = {"abc", "", "سلام دنیا", std::string(5000, 'x'), R"({"coins":10})"};
  for (const auto& text : texts) {
    prefs.SetString("S", text);
    EXPECT_EQ(prefs.GetString("S", "d"), text) << text.substr(0, 20);
  }
  for (const int value : {0, 1, -5, INT_MAX, INT_MIN}) {
    prefs.SetInt("I", value);
    // The default differs from each stored value, so a failed read cannot pass for a good one. The
    // floats and bools below do the same.
    EXPECT_EQ(prefs.GetInt("I", 77), value);
  }
  for (const float value : {0.0f, 1.5f, -0.25f, 1.0004f, 123456.78f}) {
    prefs.SetFloat("F", value);
    EXPECT_EQ(prefs.GetFloat("F", 7.5f), value);
  }
  for (const bool value : {true, false}) {
    prefs.SetBool("B", value);
    EXPECT_EQ(prefs.GetBool("B", !value), value);
  }

  Restart();
  // A new object has to take up the stored number. If it drew another one, the working key would
  // differ and the old entries would no longer verify.
  SecurePlayerPrefs again;
  again.Initialize(Security());
  // The loops above reuse one name per type, so the last text and the last bool are what is left.
  EXPECT_EQ(again.GetString("S", "d"), R"({"coins":10})");
  EXPECT_FALSE(again.GetBool("B", true));
}

TEST_F(SecurePlayerPrefsTest, MissingEntriesGiveTheDefault) {
  EXPECT_EQ(prefs.GetString("Nothing", "d"), "d");
  EXPECT_EQ(prefs.GetInt("Nothing", 4), 4);
  EXPECT_EQ(prefs.GetFloat("Nothing", 2.5f), 2.5f);
  EXPECT_TRUE(prefs.GetBool("Nothing", true));
}

TEST_F(SecurePlayerPrefsTest, EntriesHoldCipherTextCheckValueAndHashKeyIndex) {
  prefs.SetString("K", "abc");
  const std::string key = WorkingKey("K", "abc");
  // DES takes a key of eight bytes: three digits, and five bytes shared by prefix and suffix.
  ASSERT_EQ(key.size(), 8u);

  const RawEntries raw = RawEntries::Of("K");
  const auto cipher = crypto::Base64::Decode(raw.value);
  ASSERT_TRUE(cipher);
  const auto plain = crypto::Des::DecryptEcb(crypto::AsBytes(key), crypto::ByteView(*cipher));
  ASSERT_TRUE(plain);
  EXPECT_EQ(crypto::ToString(crypto::ByteView(*plain)), "abc");
  EXPECT_EQ(raw.check.size(), 32u);
  EXPECT_EQ(raw.check.find_first_not_of("0123456789abcdef"), std::string::npos);
  EXPECT_GE(raw.usedKey, 0);
  EXPECT_LT(raw.usedKey, 3);

  // The check text of each type, under the same working key.
  struct Case {
    const char* type;
    std::function<void()> store;
    const char* checkText;
  };
  // Each type has its own check text: 1.0004f is checked as "1000", the floor of a thousand times
  // the value, and true as "1". The longer SetString takes the type word and the check text from
  // the caller, so the check may cover a text other than the stored one.
  const std::vector<Case> cases = {
      {"int", [&] { prefs.SetInt("V", 42); }, "42"},
      {"float", [&] { prefs.SetFloat("V", 1.0004f); }, "1000"},
      {"bool", [&] { prefs.SetBool("V", true); }, "1"},
      {"string", [&] { prefs.SetString("V", "x", "string", "other text"); }, "other text"},
  };
  const auto config = Security();
  for (const auto& c : cases) {
    c.store();
    const RawEntries entry = RawEntries::Of("V");
    const std::string& hashKey = config.PlayerPrefsHashKeys.at(static_cast<std::size_t>(entry.usedKey));
    // With the type word in front, 42 stored as an int and "42" stored as a string get different
    // check values.
    EXPECT_EQ(entry.check, Md5Hex(std::string(c.type) + "_" + key + "_" + hashKey + "_" + c.checkText)) << c.type;
  }
}

TEST_F(SecurePlayerPrefsTest, EditedEntriesReadAsTheDefault) {
  struct Edit {
    const char* what;
    std::function<void(RawEntries&)> apply;
  };
  // Each edit changes one part of the entries. The moved index stays within 0 to 2, so a hash key
  // is found but it is the wrong one; 7 and -1 lie outside the list and must not be used to look
  // one up.
  const std::vector<Edit> edits = {
      {"cipher text of another value",
       [&](RawEntries& raw) {
         // A genuine cipher text under the same working key: it deciphers without error, and only
         // the check shows that it does not belong here.
         prefs.SetString("Other", "abd");
         raw.value = PlayerPrefs::GetString("Other");
       }},
      {"cipher text that is not Base64", [](RawEntries& raw) { raw.value = "not base64 at all!"; }},
      {"cipher text cut short", [](RawEntries& raw) { raw.value = raw.value.substr(0, 4); }},
      {"one digit of the check changed", [](RawEntries& raw) { raw.check[5] = raw.check[5] == 'a' ? 'b' : 'a'; }},
      {"check removed", [](RawEntries& raw) { raw.check.clear(); }},
      {"hash key index moved", [](RawEntries& raw) { raw.usedKey = (raw.usedKey + 1) % 3; }},
      {"hash key index out of range", [](RawEntries& raw) { raw.usedKey = 7; }},
      {"hash key index negative", [](RawEntries& raw) { raw.usedKey = -1; }},
  };
  for (const auto& edit : edits) {
    prefs.SetString("K", "abc");
    RawEntries raw = RawEntries::Of("K");
    edit.apply(raw);
    raw.WriteTo("K");
    // WriteTo stores the cleared check as an empty string. Deleting the entry makes it really
    // missing.
    if (raw.check.empty()) PlayerPrefs::DeleteKey("K_encryption_check");
    EXPECT_EQ(prefs.GetString("K", "d"), "d") << edit.what;
  }
}

TEST_F(SecurePlayerPrefsTest, EntriesCopiedToAnotherInstallationReadAsTheDefault) {
  prefs.SetString("K", "abc");
  const RawEntries copied = RawEntries::Of("K");
  const std::string firstInstall = PlayerPrefs::GetString(kInstallEntry);

  testing::TempDir otherDevice;
  // Open switches the store behind the static PlayerPrefs calls, so from here on they reach the
  // other device's directory.
  PlayerPrefs::Open(otherDevice.Path());
  SecurePlayerPrefs other;
  other.Initialize(Security());
  // The per-install number is drawn at random: draw again in the rare case it came out the same.
  while (PlayerPrefs::GetString(kInstallEntry) == firstInstall) {
    PlayerPrefs::DeleteAll();
    other.Initialize(Security());
  }
  copied.WriteTo("K");
  EXPECT_EQ(other.GetString("K", "d"), "d");
  // Returns to the harness's directory, so that nothing after this uses the temporary one.
  PlayerPrefs::Open(harness.DataDir());
}

TEST_F(SecurePlayerPrefsTest, FloatCheckDoesNotTellApartValuesWithinAThousandth) {
  struct Case {
    float replacement;
    float expected;
  };
  // The check covers floor(1000 * value), which is 1000 for the stored 1.0004f. 1.0009f gives
  // 1000.9 and passes, while 0.9999f gives 999.9, floor 999, and fails although it is just as
  // near.
  const std::vector<Case> cases = {
      {1.0001f, 1.0001f},  // floor(1000.1) = floor(1000.4): the check passes
      {1.0009f, 1.0009f},
      {1.0014f, 7.5f},     // floor(1001.4) differs: the default
      {0.9999f, 7.5f},
  };
  for (const auto& c : cases) {
    prefs.SetFloat("F", 1.0004f);
    ReplaceCipherText("F", SecurePlayerPrefs::FloatText(c.replacement));
    // A value that passes is returned as deciphered, so the result is the replacement and not
    // 1.0004f.
    EXPECT_EQ(prefs.GetFloat("F", 7.5f), c.expected) << c.replacement;
  }
  prefs.SetFloat("F", 1.0004f);
  ReplaceCipherText("F", "one");
  EXPECT_EQ(prefs.GetFloat("F", 7.5f), 7.5f);
}

TEST_F(SecurePlayerPrefsTest, BoolIsTrueOnlyForTheTextOne) {
  prefs.SetBool("B", false);
  ReplaceCipherText("B", "2");  // not "1": false, and checked as "0", which matches
  EXPECT_FALSE(prefs.GetBool("B", true));

  prefs.SetBool("B", false);
  ReplaceCipherText("B", "1");  // true, checked as "1" against the check of "0"
  // Reading with both defaults shows that the check failed: the first line alone would also pass
  // if the deciphered "1" were accepted.
  EXPECT_TRUE(prefs.GetBool("B", true));
  EXPECT_FALSE(prefs.GetBool("B", false));
}

TEST_F(SecurePlayerPrefsTest, IntThatIsNotANumberReadsAsTheDefault) {
  prefs.SetInt("I", 12);
  // The check of "12" is still in place, so a parser that stopped at the first letter would read
  // 12 and pass the check. The whole text has to be a number.
  ReplaceCipherText("I", "12abc");
  EXPECT_EQ(prefs.GetInt("I", -1), -1);
}

// The game once committed each entry on its own, so a store it wrote can hold a value half written. Today's writes
// commit the entries together and take such a copy away.
TEST_F(SecurePlayerPrefsTest, WriteCutShortReadsAsTheOldOrTheNewValue) {
  prefs.SetString("K", "old");
  const RawEntries before = RawEntries::Of("K");
  prefs.SetString("K", "new");
  const RawEntries after = RawEntries::Of("K");
  ASSERT_FALSE(PlayerPrefs::HasKey("K_pending")) << "the copy goes once the write is complete";
  // The copy holds cipher text, check value and index in that order. Base64 and hex contain no
  // spaces, so the parts can be split again.
  const std::string copy = after.value + " " + after.check + " " + std::to_string(after.usedKey);

  struct Case {
    const char* cutAfter;
    RawEntries entries;
    std::string pending;
    const char* expected;
  };
  // The first three cases stop one step later each time: after the copy, the cipher text, the
  // check value. As long as the old entries still agree with each other, "old" is read and the
  // copy is ignored. Once they disagree, the copy supplies "new", but only if it passes its own
  // check; otherwise the default is read.
  const std::vector<Case> cases = {
      {"the copy", before, copy, "old"},
      {"the cipher text", {after.value, before.check, before.usedKey}, copy, "new"},
      {"the check value", {after.value, after.check, before.usedKey}, copy, "new"},
      {"the cipher text, with an edited copy", {after.value, before.check, before.usedKey},
       after.value + " " + std::string(32, '0') + " " + std::to_string(after.usedKey), "d"},
      {"the cipher text, with a copy that is not one", {after.value, before.check, before.usedKey}, "garbage", "d"},
  };
  for (const auto& c : cases) {
    c.entries.WriteTo("K");
    PlayerPrefs::SetString("K_pending", c.pending);
    EXPECT_EQ(prefs.GetString("K", "d"), c.expected) << c.cutAfter;
  }
  prefs.SetString("K", "latest");
  EXPECT_FALSE(PlayerPrefs::HasKey("K_pending"));
  EXPECT_EQ(prefs.GetString("K", "d"), "latest");
}

TEST_F(SecurePlayerPrefsTest, DeleteKeyRemovesTheEntryAndItsCompanions) {
  prefs.SetString("K", "abc");
  prefs.DeleteKey("K");
  for (const char* name : {"K", "K_encryption_check", "K_used_key", "K_pending"}) EXPECT_FALSE(PlayerPrefs::HasKey(name)) << name;
}

class DamagedInstallNumberTest : public StorageTest {
 protected:
  // The per-install entry as the game writes it, enciphered and checked under the bootstrap key.
  static void WriteInstallEntry(const std::string& text) {
    const auto config = Security();
    // The bootstrap key has a fixed middle part from the settings where the working key has the
    // number. That lets the number be read before the working key is known.
    const std::string bootstrap = config.PlayerPrefsEncryptPrivateKeyPrefix + config.PlayerPrefsEncryptPrivateKeyRandom +
                                  config.PlayerPrefsEncryptPrivateKeySuffix;
    const auto cipher = crypto::Des::EncryptEcb(crypto::AsBytes(bootstrap), crypto::AsBytes(text));
    // A failed ASSERT returns from this helper only, not from the calling test, and it needs a
    // function that returns void.
    ASSERT_TRUE(cipher);
    PlayerPrefs::SetString(kInstallEntry, crypto::Base64::Encode(crypto::ByteView(*cipher)));
    PlayerPrefs::SetString(std::string(kInstallEntry) + "_encryption_check",
                           crypto::Hash::Md5Hex(std::string_view(
                               "string_" + bootstrap + "_" + config.PlayerPrefsHashKeys[0] + "_" + text)));
    // Has to name the same hash key as the check above, which uses entry 0.
    PlayerPrefs::SetInt(std::string(kInstallEntry) + "_used_key", 0);
  }
};

TEST_F(DamagedInstallNumberTest, TheNumberIsRecoveredFromTheSavedValues) {
  struct Damage {
    const char* what;
    std::function<void()> apply;
  };
  // The damage touches only the install entry; the player's values stay as saved. Entries made by
  // WriteInstallEntry decipher and pass their check, so "12" or "012" can be turned down only for
  // its form: three digits, the first not zero.
  const std::vector<Damage> damages = {
      {"check edited", [] { PlayerPrefs::SetString(std::string(kInstallEntry) + "_encryption_check", "0"); }},
      {"two digits", [] { WriteInstallEntry("12"); }},
      {"four digits", [] { WriteInstallEntry("1234"); }},
      {"letters", [] { WriteInstallEntry("a1b"); }},
      {"leading zero", [] { WriteInstallEntry("012"); }},
      {"garbage", [] { PlayerPrefs::SetString(kInstallEntry, "%%%"); }},
      {"entry gone", [] { PlayerPrefs::DeleteKey(kInstallEntry); }},
  };
  for (const auto& damage : damages) {
    // Starts each round from an empty store, so that no number or value of the round before can
    // help.
    PlayerPrefs::DeleteAll();
    {
      SecurePlayerPrefs first;
      first.Initialize(Security());
      first.SetString("UserData", R"({"name":"Ava"})");
      first.SetInt("Coins", 1234);
      first.SetBool("Music", true);
    }
    damage.apply();

    // The values read back only under the number they were saved with. Their check values make it
    // possible to find that number again, in the way WorkingKey does.
    SecurePlayerPrefs prefs;
    ASSERT_NO_THROW(prefs.Initialize(Security())) << damage.what;
    EXPECT_EQ(prefs.GetString("UserData", "d"), R"({"name":"Ava"})") << damage.what;
    EXPECT_EQ(prefs.GetInt("Coins", 0), 1234) << damage.what;
    EXPECT_TRUE(prefs.GetBool("Music", false)) << damage.what;

    // Stored again: the next start needs no recovery.
    Restart();
    // Capturing starts after the restart, so that only messages of this start count and not those
    // of the recovery.
    LogHelperCapture log;
    SecurePlayerPrefs restarted;
    restarted.Initialize(Security());
    EXPECT_TRUE(log.messages.empty()) << damage.what << ": " << (log.messages.empty() ? "" : log.messages[0].message);
    EXPECT_EQ(restarted.GetInt("Coins", 0), 1234) << damage.what;
  }
}

TEST_F(DamagedInstallNumberTest, ValuesThatCannotBeReadAreKeptAsideUnderANewNumber) {
  {
    SecurePlayerPrefs first;
    first.Initialize(Security());
    first.SetString("UserData", R"({"name":"Ava"})");
  }
  // Neither the number nor the value verifies any more.
  PlayerPrefs::SetString(kInstallEntry, "%%%");
  // This is the only saved value, and with its check broken no candidate number can be confirmed
  // by it. Initialize is left with drawing a new one.
  PlayerPrefs::SetString("UserData_encryption_check", "0");
  const std::string cipher = PlayerPrefs::GetString("UserData");

  LogHelperCapture log;
  SecurePlayerPrefs prefs;
  prefs.Initialize(Security());
  EXPECT_TRUE(log.Contains("kept aside under \"aside-1.\""));
  const auto warnings = std::count_if(log.messages.begin(), log.messages.end(),
                                      [](const core::LogEntry& entry) { return entry.level == core::LogLevel::Warning; });
  EXPECT_EQ(warnings, 1) << "warned once";
  EXPECT_FALSE(PlayerPrefs::HasKey("UserData"));
  // The cipher text is moved unchanged, and its companion entry moves with it. The plain name
  // becomes free for a value under the new number.
  EXPECT_EQ(PlayerPrefs::GetString("aside-1.UserData"), cipher) << "renamed, not deleted";
  EXPECT_TRUE(PlayerPrefs::HasKey("aside-1.UserData_used_key"));

  // The game goes on under the new number, also after a restart.
  prefs.SetString("UserData", "new");
  Restart();
  SecurePlayerPrefs restarted;
  restarted.Initialize(Security());
  EXPECT_EQ(restarted.GetString("UserData", "d"), "new");
}

TEST_F(StorageTest, SettingsThatCannotMakeAnEightByteKeyAreRefused) {
  struct Case {
    const char* what;
    std::function<void(app::SecurityConfig&)> apply;
  };
  // Each case spoils one setting. The first three give a key that is not eight bytes long; the
  // last two leave the key alone but take away what the check and the install entry need.
  const std::vector<Case> cases = {
      {"prefix too long", [](app::SecurityConfig& c) { c.PlayerPrefsEncryptPrivateKeyPrefix = "Tqq"; }},
      {"suffix too short", [](app::SecurityConfig& c) { c.PlayerPrefsEncryptPrivateKeySuffix = "x9"; }},
      {"middle part of two", [](app::SecurityConfig& c) { c.PlayerPrefsEncryptPrivateKeyRandom = "m0"; }},
      {"no hash keys", [](app::SecurityConfig& c) { c.PlayerPrefsHashKeys.clear(); }},
      {"no entry name", [](app::SecurityConfig& c) { c.PlayerPrefsEncryptRandomKeyName.clear(); }},
  };
  for (const auto& c : cases) {
    app::SecurityConfig config = Security();
    c.apply(config);
    SecurePlayerPrefs prefs;
    try {
      prefs.Initialize(config);
      ADD_FAILURE() << c.what << " was accepted";
    } catch (const std::invalid_argument& error) {
      const std::string message = error.what();
      // The error may say which setting is wrong but must not quote it. The hash key is written
      // out because one case empties the list in `config`.
      for (const std::string& secret : {config.PlayerPrefsEncryptPrivateKeyPrefix,
                                        config.PlayerPrefsEncryptPrivateKeyRandom, std::string("hk-alpha")}) {
        // A part of a single character is passed over, since it could occur in the message by
        // chance.
        if (secret.size() > 1) {
          EXPECT_EQ(message.find(secret), std::string::npos) << c.what;
        }
      }
    }
    // A refused Initialize must not leave the object half set up.
    EXPECT_FALSE(prefs.IsInitialized()) << c.what;
  }
}

TEST_F(StorageTest, TheGameSecuritySettingsMakeAWorkingKey) {
  SecurePlayerPrefs prefs;
  // Takes the settings that the game itself loads instead of the fixture's, so a change there that
  // spoils the key length fails here.
  ASSERT_NO_THROW(prefs.Initialize(app::ConfigAssets::LoadSecurityConfig()));
  prefs.SetString("K", "abc");
  EXPECT_EQ(prefs.GetString("K", "d"), "abc");
}

TEST_F(SecurePlayerPrefsTest, ReadFailuresAreLoggedWithoutKeysOrValues) {
  LogHelperCapture log;
  // Listens to both the game's log front and the engine log, as a secret in either one would
  // count.
  core::LogCapture engineLog;
  prefs.SetLogErrorsEnabled(true);
  prefs.SetString("Secret", "the player's token");
  // Has to run before the check is altered below: WorkingKey finds the key by matching that very
  // check.
  const std::string key = WorkingKey("Secret", "the player's token");
  RawEntries raw = RawEntries::Of("Secret");
  raw.check[0] = raw.check[0] == 'a' ? 'b' : 'a';
  raw.WriteTo("Secret");
  EXPECT_EQ(prefs.GetString("Secret", "d"), "d");
  EXPECT_TRUE(log.Contains("[SecurePlayerPrefs]: The saved value Secret failed its check"));

  const auto config = Security();
  // Looks for the middle part of the key on its own too, since the number is all that the settings
  // do not already give.
  std::vector<std::string> secrets = {key, key.substr(2, 3), "the player's token"};
  for (const auto& hashKey : config.PlayerPrefsHashKeys) secrets.push_back(hashKey);
  for (const auto& entry : log.messages)
    for (const auto& secret : secrets) EXPECT_EQ(entry.message.find(secret), std::string::npos) << entry.message;
  for (const auto& entry : engineLog.Entries())
    for (const auto& secret : secrets) EXPECT_EQ(entry.message.find(secret), std::string::npos) << entry.message;
}

}  // namespace
}  // namespace tilvane::storage
