/*
 * Checks the file cache against real files in the harness's data folder, with an encryption key
 * held in memory. The fixture joins a harness, a key store and a CacheManager, and redirects the
 * log so that tests can read the messages of failed reads. Tests change keys.key directly between
 * calls, and the manager sees the new key on its next use. The cases cover the stored form of
 * encrypted text, replacement of an invalid key, unknown locations and empty names, whole-file
 * writes, and what deleting and clearing leave behind.
 */
#include "app/services/CacheManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/services/CacheManagerConstants.h"
#include "app/services/ICacheKeyStore.h"
#include "app/services/LogHelper.h"
#include "platform/json/Json.h"
#include "support/Harness.h"

namespace tilvane::app {
namespace {

namespace fs = std::filesystem;

// Stands in for stored settings. Assigning key directly sets up a state without counting as a
// save, whereas SetEncryptionKey counts, so saves tells how often the manager itself replaced the
// key.
class MemoryKeyStore final : public ICacheKeyStore {
 public:
  std::string EncryptionKey() const override { return key; }
  void SetEncryptionKey(std::string value) override {
    key = std::move(value);
    ++saves;
  }
  std::string key;
  int saves = 0;
};

class CacheManagerTest : public ::testing::Test {
 protected:
  CacheManagerTest() {
    // The sink is shared by the whole process and this one captures the fixture, so the destructor
    // must put the previous one back. Its body runs before log is destroyed, which leaves no
    // moment when a message could reach a dead vector.
    _previousSink = LogHelper::SetSink([this](core::LogLevel, std::string_view message) { log.emplace_back(message); });
  }
  ~CacheManagerTest() override { LogHelper::SetSink(_previousSink); }

  fs::path Folder(std::string_view relative) const { return harness.DataDir() / relative; }

  testing::Harness harness;
  // The order matters: cache is constructed from keys and goes on using it, so keys must be
  // created first and destroyed last.
  MemoryKeyStore keys;
  CacheManager cache{keys};
  std::vector<std::string> log;

 private:
  LogHelper::Sink _previousSink;
};

TEST_F(CacheManagerTest, EncryptedTextHasTheStoredFormatAndNeedsItsKey) {
  keys.key = "abcdefgh";
  cache.WriteEncrypted(CacheLocation::HybridConfigs, "t", "Tilvane");

  // ReadText returns the file as stored. The seven letters are padded to eight bytes, which take
  // twelve base64 characters. The exact text is pinned because a change of cipher, padding or
  // encoding would make existing cache files unreadable.
  EXPECT_EQ(cache.ReadText(CacheLocation::HybridConfigs, "t"), "ZSlz+mb689c=");
  EXPECT_EQ(cache.ReadEncrypted(CacheLocation::HybridConfigs, "t"), "Tilvane");
  EXPECT_EQ(keys.saves, 0) << "a valid stored key is kept";

  keys.key = "hgfedcba";
  EXPECT_EQ(cache.ReadEncrypted(CacheLocation::HybridConfigs, "t"), std::nullopt);
  ASSERT_EQ(log.size(), 1u);
  // rfind with position 0 can match only at the start, so this tests for a prefix; the rest of the
  // message is left open.
  EXPECT_EQ(log[0].rfind("[CacheManager]: Could not decrypt the text: ", 0), 0u) << log[0];
}

TEST_F(CacheManagerTest, UnreadableEncryptedContentReadsAsNone) {
  keys.key = "abcdefgh";
  // Written without encryption, then read as if encrypted. It gives no value, the same result as a
  // file that does not exist, so callers need not tell the two apart.
  cache.Write(CacheLocation::HybridConfigs, "plain", "not encrypted at all");
  EXPECT_EQ(cache.ReadEncrypted(CacheLocation::HybridConfigs, "plain"), std::nullopt);
  EXPECT_EQ(cache.ReadEncrypted(CacheLocation::HybridConfigs, "missing"), std::nullopt);

  // The broken JSON is encrypted properly, so decryption succeeds and it is the parser that fails.
  // That too gives no value and a log line instead of an exception.
  cache.WriteEncrypted(CacheLocation::HybridConfigs, "j", "{not json");
  EXPECT_EQ(cache.ReadJsonEncrypted(CacheLocation::HybridConfigs, "j"), std::nullopt);
  ASSERT_FALSE(log.empty());
  EXPECT_EQ(log.back().rfind("[CacheManager]: Error parsing json on encrypted json read: ", 0), 0u) << log.back();

  // The empty text is one padding block.
  cache.WriteEncrypted(CacheLocation::HybridConfigs, "e", "");
  // One block is eight bytes, and base64 writes four characters for every started group of three
  // bytes: 3 * 4 = 12.
  EXPECT_EQ(cache.ReadText(CacheLocation::HybridConfigs, "e")->size(), 12u);
}

TEST_F(CacheManagerTest, JsonRecordsRoundTripEncrypted) {
  // The accented letters take more than one byte in UTF-8, so the round trip also covers bytes
  // outside ASCII.
  const json::Json record = {{"version", 3}, {"name", "général"}};
  cache.WriteJsonEncrypted(CacheLocation::HybridConfigs, "r.json", record);
  EXPECT_EQ(cache.ReadJsonEncrypted(CacheLocation::HybridConfigs, "r.json"), record);
}

TEST_F(CacheManagerTest, KeyIsMadeOfEightLettersAToYAndReplacesABadOne) {
  keys.key = "abcdefg";  // seven letters: replaced on first use
  std::string seen = cache.GetKey();
  EXPECT_EQ(seen.size(), 8u);
  // Clearing the key forces a new one on each pass. With the first replacement that makes 200
  // saves and 1600 letters, enough that a generator also producing 'z' would almost surely be
  // caught.
  for (int i = 1; i < 200; ++i) {
    keys.key.clear();
    const std::string key = cache.GetKey();
    ASSERT_EQ(key.size(), 8u);
    seen += key;
  }
  for (char c : seen) EXPECT_TRUE(c >= 'a' && c <= 'y') << c;
  EXPECT_EQ(keys.saves, 200);
  EXPECT_EQ(cache.GetKey(), keys.key) << "a stored key is used as it is";
}

TEST_F(CacheManagerTest, UnknownLocationsAndEmptyNamesDoNothing) {
  cache.Write(CacheLocation::None, "a", "x");
  EXPECT_EQ(cache.ReadText(CacheLocation::None, "a"), std::nullopt);
  // Checked before the write below, which does create a cache folder.
  EXPECT_FALSE(fs::exists(harness.DataDir() / "Tilvane"));

  // An empty name still creates the location's folder but puts no file in it. Exists must answer
  // false even though the folder itself is there.
  cache.Write(CacheLocation::HybridConfigs, "", "x");
  EXPECT_TRUE(fs::is_directory(Folder(CacheManagerConstants::HybridConfigsPath)));
  EXPECT_TRUE(fs::is_empty(Folder(CacheManagerConstants::HybridConfigsPath)));
  EXPECT_FALSE(cache.Exists(CacheLocation::HybridConfigs, ""));
  EXPECT_EQ(cache.GetPath(CacheLocation::None, "a"), std::nullopt);
}

TEST_F(CacheManagerTest, WritesReplaceTheFileWholeAndLeaveNoTemporaryFile) {
  cache.Write(CacheLocation::HttpDownloads, "f.bin", "a longer first content");
  // The second content is shorter on purpose: writing over the old file without cutting it would
  // leave the end of the first text behind.
  cache.Write(CacheLocation::HttpDownloads, "f.bin", "short");
  EXPECT_EQ(cache.ReadText(CacheLocation::HttpDownloads, "f.bin"), "short");
  const fs::path folder = Folder(CacheManagerConstants::HttpDownloadsPath);
  // Counts all entries of the folder, so a leftover temporary file would make it 2.
  EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);
  EXPECT_EQ(*cache.GetPath(CacheLocation::HttpDownloads, "f.bin"), folder / "f.bin");
}

TEST_F(CacheManagerTest, DeleteAndClearKeepTheFolders) {
  const fs::path folder = Folder(CacheManagerConstants::HybridConfigsPath);
  cache.Write(CacheLocation::HybridConfigs, "a", "1");
  fs::create_directories(folder / "sub");
  // The unnamed stream closes at the end of this statement, so the file is complete before the
  // cache looks at the folder.
  std::ofstream(folder / "sub" / "b") << "2";

  EXPECT_TRUE(cache.Exists(CacheLocation::HybridConfigs, "sub"));
  cache.Delete(CacheLocation::HybridConfigs, "sub");
  EXPECT_TRUE(fs::is_directory(folder / "sub")) << "Delete leaves folders";
  cache.Delete(CacheLocation::HybridConfigs, "a");
  EXPECT_FALSE(cache.Exists(CacheLocation::HybridConfigs, "a"));

  cache.Write(CacheLocation::HybridConfigs, "a", "1");
  // Unlike Delete, Clear removes subfolders with their contents; just the location's own folder
  // stays.
  cache.Clear(CacheLocation::HybridConfigs);
  EXPECT_TRUE(fs::is_directory(folder));
  EXPECT_TRUE(fs::is_empty(folder));
}

TEST_F(CacheManagerTest, FilteredClearVisitsOnlyTheFolderItself) {
  const fs::path folder = Folder(CacheManagerConstants::HttpDownloadsPath);
  cache.Write(CacheLocation::HttpDownloads, "old.png", "1");
  cache.Write(CacheLocation::HttpDownloads, "new.png", "2");
  fs::create_directories(folder / "sub");
  std::ofstream(folder / "sub" / "old.png") << "3";

  std::vector<std::string> asked;
  // Returning true deletes the file. The filter receives names relative to the folder, and the
  // old.png inside sub is neither offered to it nor removed. The order of the calls is not
  // checked, because directory iteration has no fixed order.
  cache.Clear(CacheLocation::HttpDownloads, [&](const std::string& path) {
    asked.push_back(path);
    return path == "old.png";
  });
  EXPECT_EQ(asked.size(), 2u);
  EXPECT_FALSE(fs::exists(folder / "old.png"));
  EXPECT_TRUE(fs::exists(folder / "new.png"));
  EXPECT_TRUE(fs::exists(folder / "sub" / "old.png"));
}

}  // namespace
}  // namespace tilvane::app
