/*
 * Checks how configuration records and settings are read from JSON files, first with the shipped
 * assets and then with a temporary assets folder filled by the tests. The shipped tests check that
 * the build record gets its server key from the settings or the environment. The fixture points
 * the process's assets root at its own folder, so a test writes a file, loads it through
 * ConfigAssets and checks the values or the error text. Further tests cover edits between reads,
 * the mode that keeps first reads, and the round trip of a record through text.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "app/config/AssetTexts.h"
#include "app/config/ConfigAssets.h"
#include "app/config/UIPrefabs.h"
#include "app/config/UIConfig.h"
#include "app/config/UIAnimationsConfig.h"
#include "app/config/Prefabs.h"
#include "app/config/ScriptableObjectUtility.h"
#include "app/config/Settings.h"
#include "platform/engine/Resources.h"
#include "support/TempDir.h"

namespace tilvane::app {
namespace {

// Reads the bytes without newline translation. A file that can't be opened gives an empty string,
// not an error.
std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Sets an environment variable for one test.
class ScopedEnv {
 public:
  // The last argument makes setenv replace a value that is already set. The destructor unsets the
  // variable and doesn't bring an earlier value back.
  ScopedEnv(const char* name, const char* value) : _name(name) { ::setenv(name, value, 1); }
  ~ScopedEnv() { ::unsetenv(_name); }

 private:
  // Kept as a pointer, not copied, so the name must outlive the object; a string literal does.
  const char* _name;
};

TEST(ShippedConfiguration, BuildsForGooglePlayWithTheServerKeyFromTheSettings) {
  const BuildConfigs configs = ConfigAssets::LoadBuildConfigs();
  EXPECT_EQ(configs.market, Market::GooglePlay);
  EXPECT_EQ(configs.paymentMethod, PaymentMethod::Market);
  EXPECT_TRUE(configs.isForeign);
  EXPECT_GT(configs.lastLevelLimit, 0);
  EXPECT_EQ(configs.primaryNakamaConnectionData.scheme, "http");
  EXPECT_GT(configs.primaryNakamaConnectionData.port, 0);

  const std::string key = configs.primaryNakamaConnectionData.key;
  // Must hold before the search below: finding an empty key in a text returns 0, not npos, and
  // that check would then fail for the wrong reason.
  ASSERT_FALSE(key.empty());
  EXPECT_EQ(Settings::GetString("backend", "primaryServerKey"), key);
  // The authored record carries no secret of its own.
  const std::string authored = ReadFile(engine::Resources::AssetsRoot() / ConfigAssets::BuildConfigsPath);
  EXPECT_EQ(authored.find(key), std::string::npos);
  // The quotes are part of the search, so only a field named exactly key matches, not a longer
  // name that contains it.
  EXPECT_EQ(authored.find("\"key\""), std::string::npos);
  EXPECT_EQ(authored.find("adjustAppToken"), std::string::npos);
}

TEST(ShippedConfiguration, EnvironmentWinsOverTheSettingsFile) {
  // A named object, so the variable stays set during the load; a temporary would unset it at the
  // end of this statement.
  ScopedEnv env("TILVANE_NAKAMA_SERVER_KEY", "key-from-environment");
  EXPECT_EQ(ConfigAssets::LoadBuildConfigs().primaryNakamaConnectionData.key, "key-from-environment");
}

TEST(ShippedConfiguration, SecuritySettingsHaveEveryKeyPart) {
  const SecurityConfig config = ConfigAssets::LoadSecurityConfig();
  EXPECT_FALSE(config.PlayerPrefsEncryptRandomKeyName.empty());
  // The cipher key is prefix, a three-digit install number and suffix: eight characters.
  EXPECT_EQ(config.PlayerPrefsEncryptPrivateKeyPrefix.size() + 3 + config.PlayerPrefsEncryptPrivateKeySuffix.size(), 8u);
  // Together with the check above, this fixes the random part at three characters: it fills the
  // place of the three-digit number in the same total of eight.
  EXPECT_EQ(config.PlayerPrefsEncryptPrivateKeyPrefix.size() + config.PlayerPrefsEncryptPrivateKeyRandom.size() +
                config.PlayerPrefsEncryptPrivateKeySuffix.size(),
            8u);
  EXPECT_FALSE(config.PlayerPrefsHashKeys.empty());
  EXPECT_GT(config.NetworkRequestTimeout, 0);

  EXPECT_FALSE(ConfigAssets::Load<IAPPrefabs>().googlePlayIap.empty());
  EXPECT_FALSE(ConfigAssets::Load<AudioPrefabs>().AudioManagerItemPrefab.empty());
}

// Configuration read from an assets folder the test writes.
class BrokenConfiguration : public ::testing::Test {
 protected:
  // The old root is saved before it is replaced. The folders are made first because an ofstream
  // doesn't create them and Write doesn't report a failed open. The settings file supplies a valid
  // key, so a build record fails to load only for what a test puts in it.
  BrokenConfiguration() : _previous(engine::Resources::AssetsRoot()) {
    std::filesystem::create_directories(dir.Path() / "config/app");
    std::filesystem::create_directories(dir.Path() / "settings");
    engine::Resources::SetAssetsRoot(dir.Path());
    Write("settings/backend.json", R"({"primaryServerKey": "s3cret-value"})");
  }
  // Runs before the members are destroyed, so the root no longer points at the temporary folder
  // when that goes. Later tests in the process get the earlier root back.
  ~BrokenConfiguration() override { engine::Resources::SetAssetsRoot(_previous); }

  // Replaces the whole file. The temporary stream closes at the end of the statement, so the text
  // is on disk before the next load.
  void Write(const std::string& path, const std::string& text) { std::ofstream(dir.Path() / path) << text; }
  // Gives the message of a failed load, or an empty string when the load succeeds. An exception
  // not derived from runtime_error passes through and fails the test.
  std::string LoadError() {
    try {
      ConfigAssets::LoadBuildConfigs();
    } catch (const std::runtime_error& e) {
      return e.what();
    }
    return "";
  }

  testing::TempDir dir;

 private:
  std::filesystem::path _previous;
};

TEST_F(BrokenConfiguration, BadFilesAreClearErrorsNamingFileAndField) {
  struct Case {
    const char* text;  // nullptr: no file
    const char* mentions;
  };
  const std::vector<Case> cases = {{nullptr, "missing"},
                                   {"{ \"market\": 2, ", "not valid JSON"},
                                   {"[1, 2]", "not a JSON object"},
                                   {R"({"market": 5})", "market: 5 is not a Market"},
                                   {R"({"market": 2, "paymentMethod": 9})", "paymentMethod: 9 is not a PaymentMethod"},
                                   {R"({"versionCode": "seven"})", "versionCode: expected a number"},
                                   {R"({"market": 2, "primaryNakamaConnectionData": 3})", "primaryNakamaConnectionData"}};
  for (const Case& c : cases) {
    // Clears the file of the round before, so a case without text really finds none. Removing a
    // file that doesn't exist, as in the first round, returns false and doesn't throw.
    std::filesystem::remove(dir.Path() / ConfigAssets::BuildConfigsPath);
    if (c.text) Write(std::string(ConfigAssets::BuildConfigsPath), c.text);
    const std::string error = LoadError();
    // Also catches a load that wrongly succeeds, since the empty error contains no path.
    EXPECT_NE(error.find("config/app/BuildConfigs.json"), std::string::npos) << error;
    EXPECT_NE(error.find(c.mentions), std::string::npos) << error;
  }
}

TEST_F(BrokenConfiguration, MissingFieldsKeepDefaultsAndAMissingKeyNamesOnlyTheSetting) {
  // The one field is unknown and is ignored, so the values below come from the record's defaults
  // and the key from the settings file.
  Write(std::string(ConfigAssets::BuildConfigsPath), R"({"unknown": true})");
  const BuildConfigs configs = ConfigAssets::LoadBuildConfigs();
  EXPECT_EQ(configs.versionCode, 0);
  EXPECT_EQ(configs.market, Market::GooglePlay);
  EXPECT_EQ(configs.primaryNakamaConnectionData.key, "s3cret-value");

  Write("settings/backend.json", R"({"alternativeServerKey": "other-s3cret"})");
  const std::string error = LoadError();
  EXPECT_NE(error.find("primaryServerKey"), std::string::npos) << error;
  // The searched text is part of both values written in this test, "s3cret-value" and
  // "other-s3cret", so quoting either one would fail.
  EXPECT_EQ(error.find("s3cret"), std::string::npos) << "never the value of a secret";

  Write("settings/backend.json", "{ broken");
  EXPECT_EQ(LoadError().find("broken"), std::string::npos) << "a broken secrets file is named, not quoted";
  // Needed beside the check above, which an empty error would pass as well: this one proves that
  // the load failed and named the file.
  EXPECT_NE(LoadError().find("settings/backend.json"), std::string::npos);
}

TEST_F(BrokenConfiguration, SecuritySettingsWithoutHashKeysAreRefused) {
  Write("settings/security.json", R"({"PlayerPrefsEncryptRandomKeyName": "a", "PlayerPrefsEncryptPrivateKeyPrefix": "b",
     "PlayerPrefsEncryptPrivateKeyRandom": "c", "PlayerPrefsEncryptPrivateKeySuffix": "d"})");
  EXPECT_THROW(ConfigAssets::LoadSecurityConfig(), std::runtime_error);
  // An empty object is valid JSON but is refused, unlike the build record, whose missing fields
  // take defaults.
  Write("settings/security.json", "{}");
  EXPECT_THROW(ConfigAssets::LoadSecurityConfig(), std::runtime_error);
}

TEST_F(BrokenConfiguration, InterfaceRecordsNameTheFileAndTheField) {
  struct Case {
    const char* path;
    const char* text;  // nullptr: no file
    std::vector<const char*> mentions;
  };
  // A nested field is named with its parent, as in PopupEnter.Easing. The prefab case sets one
  // template and expects the error to name another, so there a missing field is an error and not a
  // default.
  const std::vector<Case> cases = {
      {"config/app/UIConfig.json", nullptr, {"missing"}},
      {"config/app/UIConfig.json", "{ \"BlurTransparency\": ", {"not valid JSON"}},
      {"config/app/UIConfig.json", R"({"waitingPopupTimeout": "soon"})", {"waitingPopupTimeout"}},
      {"config/app/UIAnimationsConfig.json", R"({"PopupEnter": {"Easing": "Bouncy"}})", {"PopupEnter.Easing"}},
      {"config/app/UIAnimationsConfig.json", R"({"PopupExit": {"Duration": -0.2}})", {"PopupExit.Duration", "negative"}},
      {"config/app/UIPrefabs.json", R"({"Loading": "UI/Loading"})", {"matchMakeLoading", "no template path"}},
  };
  for (const Case& c : cases) {
    std::filesystem::remove(dir.Path() / c.path);
    if (c.text) Write(c.path, c.text);
    std::string error;
    try {
      const std::string_view path = c.path;
      // The record type is a template argument and can't come from the table, so the path picks
      // it. "UIAnimationsConfig" doesn't contain "UIConfig", so that path reaches the last branch.
      if (path.find("UIConfig") != std::string_view::npos) ConfigAssets::Load<UIConfig>(path);
      else if (path.find("UIPrefabs") != std::string_view::npos) ConfigAssets::Load<UIPrefabs>(path);
      else ConfigAssets::Load<UIAnimationsConfig>(path);
    } catch (const std::runtime_error& e) {
      error = e.what();
    }
    EXPECT_NE(error.find(c.path), std::string::npos) << error;
    for (const char* mention : c.mentions) EXPECT_NE(error.find(mention), std::string::npos) << error;
  }
  Write("config/app/UIConfig.json", R"({"BlurTransparency": 0.5})");
  const UIConfig config = ConfigAssets::Load<UIConfig>("config/app/UIConfig.json");
  EXPECT_FLOAT_EQ(config.BlurTransparency, 0.5f);
  EXPECT_FLOAT_EQ(config.waitingPopupTimeout, UIConfig{}.waitingPopupTimeout) << "a missing field keeps its default";
}

// A record is parsed once per text: reading it again follows every edit of its file, a broken edit fails each
// time it is read, and a caller's change to its copy reaches no later read.
TEST_F(BrokenConfiguration, ARecordReadAgainFollowsItsFileAndKeepsNoCallersChange) {
  const std::string path = "config/app/UIConfig.json";
  Write(path, R"({"BlurTransparency": 0.5})");
  UIConfig first = ConfigAssets::Load<UIConfig>(path);
  EXPECT_FLOAT_EQ(first.BlurTransparency, 0.5f);
  first.BlurTransparency = 0.9f;
  // The file's text is unchanged since the first read, so 0.9 here would mean the caller had been
  // handed the shared record instead of a copy.
  EXPECT_FLOAT_EQ(ConfigAssets::Load<UIConfig>(path).BlurTransparency, 0.5f);
  Write(path, R"({"BlurTransparency": 0.25})");
  EXPECT_FLOAT_EQ(ConfigAssets::Load<UIConfig>(path).BlurTransparency, 0.25f);
  Write(path, R"({"BlurTransparency": "clear"})");
  EXPECT_THROW(ConfigAssets::Load<UIConfig>(path), std::runtime_error);
  // The same broken text is read a second time: a failed parse must not leave a record behind that
  // this read could return.
  EXPECT_THROW(ConfigAssets::Load<UIConfig>(path), std::runtime_error);
  Write(path, R"({"BlurTransparency": 0.25})");
  EXPECT_FLOAT_EQ(ConfigAssets::Load<UIConfig>(path).BlurTransparency, 0.25f);
}

// A process that keeps its first reads reads each record and settings file once: edits after the first read
// reach neither the record nor the setting, a file found missing is looked for again, and letting go of the
// kept reads follows the files again.
TEST_F(BrokenConfiguration, KeptReadsAreReadOnceUntilLetGo) {
  const std::string path = "config/app/UIConfig.json";
  Write(path, R"({"BlurTransparency": 0.5})");
  // Turns the mode off even if the fatal check below returns early or a load throws. The mode is
  // static, so leaving it on would make later tests see old files.
  struct LetGo {
    ~LetGo() { AssetTexts::KeepFirstReads(false); }
  } letGo;
  AssetTexts::KeepFirstReads(true);
  EXPECT_FLOAT_EQ(ConfigAssets::Load<UIConfig>(path).BlurTransparency, 0.5f);
  EXPECT_EQ(Settings::GetString("backend", "primaryServerKey"), "s3cret-value");
  EXPECT_EQ(AssetTexts::Load("config/app/Missing.json"), nullptr);
  // Three edits after the first reads: the record and the setting must keep 0.5 and
  // "s3cret-value", while the file that was missing must now be found.
  Write(path, R"({"BlurTransparency": 0.25})");
  Write("settings/backend.json", R"({"primaryServerKey": "other"})");
  Write("config/app/Missing.json", "{}");
  EXPECT_FLOAT_EQ(ConfigAssets::Load<UIConfig>(path).BlurTransparency, 0.5f);
  EXPECT_EQ(Settings::GetString("backend", "primaryServerKey"), "s3cret-value");
  EXPECT_EQ(AssetTexts::Load(path), AssetTexts::Load(path)) << "one text, shared";
  ASSERT_NE(AssetTexts::Load("config/app/Missing.json"), nullptr);
  // With the kept reads dropped, the same calls return the edited values, 0.25 and "other".
  AssetTexts::KeepFirstReads(false);
  EXPECT_FLOAT_EQ(ConfigAssets::Load<UIConfig>(path).BlurTransparency, 0.25f);
  EXPECT_EQ(Settings::GetString("backend", "primaryServerKey"), "other");
}

TEST(ScriptableObjectUtility, TextRoundTripsAndReadingStartsFromAFreshRecord) {
  UIConfig edited;
  edited.BlurTransparency = 0.4f;
  edited.waitingPopupTimeout = 30.0f;
  const std::string text = ScriptableObjectUtility::SerializeToJson(edited);
  const UIConfig back = ScriptableObjectUtility::DeserializeFromJson<UIConfig>(text);
  EXPECT_FLOAT_EQ(back.BlurTransparency, 0.4f);
  EXPECT_FLOAT_EQ(back.waitingPopupTimeout, 30.0f);

  // Only one of the two fields is given, so the other must equal a new record's default and not
  // the 30 read just before.
  const UIConfig partial = ScriptableObjectUtility::DeserializeFromJson<UIConfig>(R"({"BlurTransparency": 0.4})");
  EXPECT_FLOAT_EQ(partial.waitingPopupTimeout, UIConfig{}.waitingPopupTimeout);
  try {
    ScriptableObjectUtility::DeserializeFromJson<UIConfig>(R"({"BlurTransparency": 2})");
    // Reached only if the value 2 was accepted. A different exception type isn't caught below and
    // fails the test too.
    ADD_FAILURE() << "a share above 1 is refused";
  } catch (const ConfigLoadError& error) {
    EXPECT_NE(std::string(error.what()).find("BlurTransparency"), std::string::npos) << error.what();
  }
}

}  // namespace
}  // namespace tilvane::app
