// The shell's services that reach the player's saved data through the composition: the cache's key and
// the one-time fixes.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/composition/PlayerDataCacheKeyStore.h"
#include "app/composition/PlayerDataHotFixes.h"
#include "app/config/BuildConfigs.h"
#include "app/config/PlayerPrefsKeys.h"
#include "app/config/SecurityConfig.h"
#include "app/services/CacheManager.h"
#include "app/services/HotFixActionManager.h"
#include "app/services/LogHelper.h"
#include "app/services/StarsAddHotFixAction.h"
#include "storage/CacheManagerData.h"
#include "storage/PlayerPrefsManager.h"
#include "storage/ResourcesData.h"
#include "storage/SecurePlayerPrefs.h"
#include "storage/UserData.h"
#include "support/Harness.h"

namespace tilvane::app {
namespace {

// Key parts of the right shapes for a test run; not the game's.
SecurityConfig TestSecurity() {
  // The same settings serve every manager a test makes. A restart can read what an earlier start
  // saved only because the key parts do not change in between.
  SecurityConfig config;
  config.PlayerPrefsEncryptRandomKeyName = "ShellTestInstallKey";
  config.PlayerPrefsEncryptPrivateKeyPrefix = "Qs";
  config.PlayerPrefsEncryptPrivateKeyRandom = "x8e";
  config.PlayerPrefsEncryptPrivateKeySuffix = "m3P";
  config.PlayerPrefsHashKeys = {"hq-one", "hq-two", "hq-three"};
  return config;
}

class PlayerDataServicesTest : public ::testing::Test {
 protected:
  // The body runs after all members are built, so Restart finds the harness and the security
  // settings ready. They are declared before the two pointers it fills.
  PlayerDataServicesTest() : security(TestSecurity()) { Restart(); }

  // A new start of the application on the same device.
  void Restart() {
    // The new manager is fully built before the assignment destroys the old one. References into
    // the old manager's data are dead from here on, so tests must go through playerPrefs again
    // after a restart.
    playerPrefs = std::make_unique<storage::PlayerPrefsManager>(security, nullptr);
    // Built on the new manager and therefore remade second; the previous object was made for the
    // manager just destroyed.
    hotFixData = std::make_unique<PlayerDataHotFixes>(*playerPrefs);
  }

  // Saved data as an earlier build could leave it: below zero, which the game itself never writes.
  void DamageStars(int stars) {
    // Writes the stored text directly under the resources key, past the data object and its
    // setters. Other saved data, such as the record of finished fixes, stays as it was.
    playerPrefs->GetSecurePlayerPrefs().SetString(PlayerPrefsKeys::ResourcesData,
                                                  R"({"stars":)" + std::to_string(stars) + "}");
    // Without this the objects in memory would still hold the old star count and the fix would see
    // nothing to repair.
    playerPrefs->ReadData();
  }

  void StartOnBuild(int versionCode, HotFixAction& extraFirst) {
    build.versionCode = versionCode;
    // Each fix gets its data and build through Use before the manager runs it. Initialize goes
    // through the fixes in list order, so extraFirst comes before the stars fix.
    extraFirst.Use(*hotFixData, build);
    stars.Use(*hotFixData, build);
    HotFixActionManager({&extraFirst, &stars}).Initialize();
  }
  void StartOnBuild(int versionCode) {
    build.versionCode = versionCode;
    stars.Use(*hotFixData, build);
    HotFixActionManager({&stars}).Initialize();
  }

  testing::Harness harness;
  SecurityConfig security;
  BuildConfigs build;
  std::unique_ptr<storage::PlayerPrefsManager> playerPrefs;
  std::unique_ptr<PlayerDataHotFixes> hotFixData;
  StarsAddHotFixAction stars;
};

TEST_F(PlayerDataServicesTest, StarsFixRunsOnceInsideItsBuildRange) {
  struct Case {
    int versionCode;
    int savedStars;
    int starsAfter;
    bool recorded;
  };
  // The repair adds 500 to a negative count: -1 gives 499 and -5 gives 495. Builds 204 to 238 are
  // in range, both ends included. A fix that does not act is not recorded either.
  const Case cases[] = {
      {204, -1, 499, true},  // lowest build of the range
      {238, -5, 495, true},  // highest
      {203, -1, -1, false},
      {239, -1, -1, false},
      {210, 0, 0, false},  // sound data: nothing to repair, tried again next start
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("build " + std::to_string(c.versionCode) + ", stars " + std::to_string(c.savedStars));
    // Clears the record left by the row before. Otherwise the second row would find fix 1 done and
    // leave its stars at -5.
    playerPrefs->ResetAllData();
    DamageStars(c.savedStars);
    StartOnBuild(c.versionCode);
    EXPECT_EQ(playerPrefs->ResourcesData->Stars(), c.starsAfter);
    EXPECT_EQ(playerPrefs->UserData->DoneHotFixActions(), c.recorded ? std::vector<int>{1} : std::vector<int>{});
  }
}

TEST_F(PlayerDataServicesTest, StarsFixNeverRunsTwiceOnADevice) {
  DamageStars(-1);
  StartOnBuild(204);
  Restart();
  // Build 220 is in range and -3 is repairable, so only the record saved by the first start can
  // hold the fix back. A second run would give 497.
  DamageStars(-3);
  StartOnBuild(220);
  EXPECT_EQ(playerPrefs->ResourcesData->Stars(), -3) << "recorded after the first start";
  EXPECT_EQ(playerPrefs->UserData->DoneHotFixActions(), std::vector<int>{1});
}

TEST_F(PlayerDataServicesTest, ThrowingFixIsLoggedNotRecordedAndLaterFixesRun) {
  // Its range includes build 204 and its condition is true, so the manager does reach
  // PerformAction and the exception.
  class BrokenFix final : public HotFixAction {
   public:
    int ActionId() const override { return 7; }
    int MinVersionCode() const override { return 0; }
    int MaxVersionCode() const override { return 1000; }

   protected:
    void PerformAction() override { throw std::runtime_error("bad data"); }
    bool HasActionCondition() const override { return true; }
  } broken;

  std::vector<std::string> log;
  const auto previous = LogHelper::SetSink([&](core::LogLevel, std::string_view m) { log.emplace_back(m); });
  DamageStars(-1);
  // The broken fix goes first, so the stars fix behind it shows that an exception does not end the
  // run.
  StartOnBuild(204, broken);
  // The sink writes into a local vector by reference, so the previous one is put back before that
  // vector goes out of scope.
  LogHelper::SetSink(previous);

  EXPECT_EQ(log, std::vector<std::string>{"[HotFixActionManager]: Fix 7 failed: bad data"});
  EXPECT_EQ(playerPrefs->UserData->DoneHotFixActions(), std::vector<int>{1}) << "only the stars fix is recorded";
  EXPECT_EQ(playerPrefs->ResourcesData->Stars(), 499);
}

TEST_F(PlayerDataServicesTest, CacheKeyLivesInLocalSavedDataOnly) {
  PlayerDataCacheKeyStore keyStore(*playerPrefs);
  CacheManager cache(keyStore);
  cache.WriteEncrypted(CacheLocation::HybridConfigs, "remote.json", R"({"a":1})");
  // Read after the write, by which time a key of eight characters is in the saved data. It is
  // copied because the restart below destroys the manager it comes from.
  const std::string key = playerPrefs->CacheManagerData->EncryptionKey();
  EXPECT_EQ(key.size(), 8u);
  EXPECT_FALSE(playerPrefs->CacheManagerData->SyncWithServer());

  Restart();  // the key read back from the device decrypts what was written before
  // A new key store and cache are needed: the first pair was built on the manager that the restart
  // destroyed.
  PlayerDataCacheKeyStore reloaded(*playerPrefs);
  CacheManager again(reloaded);
  EXPECT_EQ(again.ReadEncrypted(CacheLocation::HybridConfigs, "remote.json"), R"({"a":1})");
  EXPECT_EQ(playerPrefs->CacheManagerData->EncryptionKey(), key);
}

}  // namespace
}  // namespace tilvane::app
