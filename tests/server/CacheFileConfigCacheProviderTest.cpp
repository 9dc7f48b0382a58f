/*
 * Checks that the file cache of configurations keeps its entries across restarts and recovers from
 * stray, damaged or unwritable files. A main file holds the version and the list of ids, and each
 * listed id has an entry file of its own. A restart is played by building a second provider over
 * the same CacheManager, which loads from disk what the first one saved. The last test covers the
 * provider that keeps its entries in memory only.
 */
#include "server/CacheFileConfigCacheProvider.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "app/services/CacheManager.h"
#include "app/services/CacheManagerConstants.h"
#include "platform/json/Json.h"
#include "server/PlayerPrefsConfigCacheProvider.h"
#include "support/FixedKeyStore.h"
#include "support/Harness.h"

namespace tilvane::server {
namespace {

namespace fs = std::filesystem;

class CacheFileConfigCacheProviderTest : public ::testing::Test {
 protected:
  fs::path Folder() const { return harness.DataDir() / app::CacheManagerConstants::HybridConfigsPath; }

  // Compares names only, not contents. The folder must exist, because directory_iterator throws
  // when it doesn't.
  std::set<std::string> Files() const {
    std::set<std::string> names;
    for (const auto& file : fs::directory_iterator(Folder())) names.insert(file.path().filename().string());
    return names;
  }

  // Goes round CacheManager, so the text lands on disk unencrypted, as a damaged or foreign file
  // would. An existing file of that name is overwritten.
  void WritePlain(const std::string& name, const std::string& text) {
    fs::create_directories(Folder());
    std::ofstream(Folder() / name) << text;
  }

  tilvane::testing::Harness harness;
  tilvane::testing::FixedKeyStore keys;
  app::CacheManager files{keys};
};

TEST_F(CacheFileConfigCacheProviderTest, EntriesSurviveARestartWithTheirHashAndVersion) {
  {
    // The inner scope ends this provider before the next one is built, so what the second returns
    // can only come from the files.
    CacheFileConfigCacheProvider cache(files);
    cache.SetVersion(3);
    cache.SetConfig("PaymentsConfig", R"({"a":1})", "h1", 4);
    cache.SetConfig("ShopPackages", R"({"b":2})", "h2", 5);
    cache.RemoveConfig("ShopPackages");
  }
  CacheFileConfigCacheProvider cache(files);
  EXPECT_EQ(cache.GetVersion(), 3);
  EXPECT_EQ(cache.GetConfigJson("PaymentsConfig"), R"({"a":1})");
  EXPECT_EQ(cache.GetConfigHash("PaymentsConfig"), "h1");
  EXPECT_EQ(cache.GetConfigVersion("PaymentsConfig"), 4);
  EXPECT_EQ(cache.GetConfigJson("ShopPackages"), std::nullopt);
  // The removed id has lost its file as well as its place in the list.
  EXPECT_EQ(Files(), (std::set<std::string>{"MainCacheData", "CacheEntryPaymentsConfig"}));
}

TEST_F(CacheFileConfigCacheProviderTest, LoadingDeletesUnlistedEntriesAndForeignFilesButNotTheBarePrefix) {
  {
    CacheFileConfigCacheProvider cache(files);
    cache.SetConfig("PaymentsConfig", "{}", "h", 1);
  }
  // The strays are complete entries written with the proper encryption, so they are dropped for
  // not being listed and not for being unreadable.
  json::Json stray = json::Json::object();
  stray["json"] = "{}";
  stray["hash"] = "x";
  stray["version"] = 1;
  files.WriteJsonEncrypted(app::CacheLocation::HybridConfigs, "CacheEntryX", stray);
  files.WriteJsonEncrypted(app::CacheLocation::HybridConfigs, "cacheentryShopPackages", stray);
  // Has the entry prefix but no id after it, and is therefore kept, unlike notes.txt, which lacks
  // the prefix.
  WritePlain("CacheEntry", "left alone");
  WritePlain("notes.txt", "foreign");

  CacheFileConfigCacheProvider cache(files);
  EXPECT_EQ(cache.GetConfigJson("X"), std::nullopt) << "an id the main file does not list is not an entry";
  EXPECT_EQ(cache.GetConfigHash("PaymentsConfig"), "h");
  EXPECT_EQ(Files(), (std::set<std::string>{"MainCacheData", "CacheEntryPaymentsConfig", "CacheEntry"}));
}

TEST_F(CacheFileConfigCacheProviderTest, AnOversizedDocumentIsNotCachedAndDropsTheOlderEntry) {
  CacheFileConfigCacheProvider cache(files);
  cache.SetConfig("ShopPackages", "{}", "old", 1);
  // One character over the limit. The older entry has to go too, or the cache would go on
  // answering with the document that this one replaces.
  cache.SetConfig("ShopPackages", std::string(CacheFileConfigCacheProvider::JsonLengthLimit + 1, ' '), "new", 1);

  EXPECT_EQ(cache.GetConfigJson("ShopPackages"), std::nullopt);
  EXPECT_EQ(cache.GetConfigHash("ShopPackages"), std::nullopt);
  EXPECT_EQ(Files(), std::set<std::string>{"MainCacheData"});
  CacheFileConfigCacheProvider restarted(files);
  EXPECT_EQ(restarted.GetConfigHash("ShopPackages"), std::nullopt);
}

TEST_F(CacheFileConfigCacheProviderTest, SettingTheVersionKeepsTheListedIds) {
  {
    CacheFileConfigCacheProvider cache(files);
    cache.SetConfig("PaymentsConfig", "{}", "p", 1);
    cache.SetConfig("ShopPackages", "{}", "s", 1);
    // The version shares the main file with the list of ids. If saving it lost the list, the next
    // load would treat both entry files as unlisted and delete them.
    cache.SetVersion(7);
  }
  CacheFileConfigCacheProvider cache(files);
  EXPECT_EQ(cache.GetVersion(), 7);
  EXPECT_EQ(cache.GetConfigHash("PaymentsConfig"), "p");
  EXPECT_EQ(cache.GetConfigHash("ShopPackages"), "s");
}

TEST_F(CacheFileConfigCacheProviderTest, ClearingByPredicateOrWhollyDeletesTheEntryFiles) {
  CacheFileConfigCacheProvider cache(files);
  cache.SetConfig("PaymentsConfig", "{}", "p", 1);
  cache.SetConfig("ShopPackages", "{}", "s", 1);
  cache.SetConfig("SibAppIds", "{}", "i", 1);

  // The predicate picks what is deleted, not what is kept.
  cache.ClearCache([](const std::string& id) { return id == "ShopPackages"; });
  EXPECT_EQ(Files(), (std::set<std::string>{"MainCacheData", "CacheEntryPaymentsConfig", "CacheEntrySibAppIds"}));
  cache.ClearCache();
  EXPECT_EQ(Files(), std::set<std::string>{"MainCacheData"});
  EXPECT_EQ(CacheFileConfigCacheProvider(files).GetConfigHash("PaymentsConfig"), std::nullopt);
}

TEST_F(CacheFileConfigCacheProviderTest, UnreadableFilesCountAsAbsentAndAreReplacedAtTheNextSave) {
  {
    CacheFileConfigCacheProvider cache(files);
    cache.SetVersion(2);
    cache.SetConfig("PaymentsConfig", "{}", "p", 1);
    cache.SetConfig("ShopPackages", "{}", "s", 1);
  }
  // Damage to one entry file costs only that entry; PaymentsConfig is still found.
  WritePlain("CacheEntryShopPackages", "not encrypted at all");
  {
    CacheFileConfigCacheProvider cache(files);
    EXPECT_EQ(cache.GetConfigHash("ShopPackages"), std::nullopt);
    EXPECT_EQ(cache.GetConfigHash("PaymentsConfig"), "p");
  }
  // Without a readable main file there is no list, so the version falls back to 0 and even the
  // intact PaymentsConfig entry is no longer known. The next SetConfig writes a new main file.
  WritePlain("MainCacheData", "garbage");
  CacheFileConfigCacheProvider cache(files);
  EXPECT_EQ(cache.GetVersion(), 0);
  EXPECT_EQ(cache.GetConfigHash("PaymentsConfig"), std::nullopt);
  cache.SetConfig("SibAppIds", "{}", "i", 1);
  EXPECT_EQ(CacheFileConfigCacheProvider(files).GetConfigHash("SibAppIds"), "i");
}

TEST_F(CacheFileConfigCacheProviderTest, AFolderThatCannotBeMadeLeavesTheCacheInMemory) {
  // Only the parent is made, since opening a file doesn't create folders. The plain file then
  // takes the folder's name, so the folder can't be created and nothing can be saved.
  fs::create_directories(Folder().parent_path());
  std::ofstream(Folder()) << "a file where the folder belongs";
  CacheFileConfigCacheProvider cache(files);
  cache.SetVersion(2);
  cache.SetConfig("ShopPackages", "{}", "s", 1);
  EXPECT_EQ(cache.GetVersion(), 2);
  EXPECT_EQ(cache.GetConfigHash("ShopPackages"), "s");
  cache.ClearCache();
  EXPECT_EQ(cache.GetConfigHash("ShopPackages"), std::nullopt);
}

TEST(PlayerPrefsConfigCacheProviderTest, KeepsAnyDocumentInMemoryWithoutAGeneration) {
  PlayerPrefsConfigCacheProvider cache;
  cache.SetVersion(4);
  // SetVersion has no effect on this provider: the version stays 0 after setting 4. The version
  // kept with each entry is separate and does hold.
  EXPECT_EQ(cache.GetVersion(), 0);
  cache.SetConfig("ShopPackages", std::string(CacheFileConfigCacheProvider::JsonLengthLimit + 1, ' '), "s", 2);
  cache.SetConfig("PaymentsConfig", "{}", "p", 1);
  EXPECT_EQ(cache.GetConfigVersion("ShopPackages"), 2) << "no length limit";
  cache.ClearCache([](const std::string& id) { return id == "PaymentsConfig"; });
  EXPECT_EQ(cache.GetConfigHash("PaymentsConfig"), std::nullopt);
  EXPECT_EQ(cache.GetConfigHash("ShopPackages"), "s");
  cache.ClearCache();
  EXPECT_EQ(cache.GetConfigJson("ShopPackages"), std::nullopt);
}

}  // namespace
}  // namespace tilvane::server
