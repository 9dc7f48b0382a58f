#include "storage/PlayerPrefsManager.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <memory>
#include <random>
#include <thread>
#include <string>
#include <vector>

#include "RecordingServerStorage.h"
#include "StorageTest.h"
#include "app/services/LogHelper.h"
#include "platform/device/PlayerPrefs.h"
#include "platform/di/Context.h"
#include "storage/AdNetworkData.h"
#include "storage/AnalyticsClientSideData.h"
#include "storage/CacheManagerData.h"
#include "storage/CoreGameData.h"
#include "storage/DDAData.h"
#include "storage/NetworkData.h"
#include "storage/RecordJson.h"
#include "storage/ResourcesData.h"
#include "storage/SecurePlayerPrefs.h"
#include "storage/SettingsData.h"
#include "storage/TasksData.h"
#include "storage/UserData.h"

namespace tilvane::storage {
namespace {

using device::PlayerPrefs;

struct TableRow {
  const char* key;
  bool mirrored;
  bool guest;
  bool bulk;
};

const std::vector<TableRow> kTable = {
    {"UserData", false, false, true},         {"CacheManagerData", false, false, true},
    {"CoreGameData", true, true, true},       {"MiniGameData", true, false, true},
    {"ResourcesData", true, true, true},      {"SettingsData", true, false, true},
    {"AnalyticsData", true, true, true},      {"GameData", true, false, true},
    {"NetworkData", false, false, true},      {"RewardData", true, false, true},
    {"AdNetworkData", false, false, true},    {"TasksData", true, true, true},
    {"MetaGameData", true, true, true},       {"AnalyticsClientSideData", false, false, false},
    {"DDAData", true, false, true},
};

std::vector<std::string> KeysWhere(bool (*predicate)(const TableRow&)) {
  std::vector<std::string> keys;
  for (const auto& row : kTable)
    if (predicate(row)) keys.push_back(row.key);
  return keys;
}

class PlayerPrefsManagerTest : public StorageTest {
 protected:
  std::unique_ptr<PlayerPrefsManager> Make() { return std::make_unique<PlayerPrefsManager>(config, &server); }

  app::SecurityConfig config = Security();
  RecordingServerStorage server;
};

TEST_F(PlayerPrefsManagerTest, BuildsTheDataObjectsInTableOrderWithTheirKeysAndFlags) {
  auto manager = Make();
  const auto& objects = manager->DataObjects();
  ASSERT_EQ(objects.size(), kTable.size());
  for (std::size_t i = 0; i < kTable.size(); ++i) {
    SCOPED_TRACE(kTable[i].key);
    EXPECT_EQ(objects[i].data->Key(), kTable[i].key);
    EXPECT_EQ(objects[i].data->SyncWithServer(), kTable[i].mirrored);
    EXPECT_EQ(objects[i].data->SyncWithServerInGuestMode(), kTable[i].guest);
    EXPECT_EQ(objects[i].bulk, kTable[i].bulk);
  }
  EXPECT_EQ(objects[0].data, manager->UserData);
  EXPECT_EQ(objects[4].data, manager->ResourcesData);
  EXPECT_EQ(objects[14].data, manager->DDAData);
  EXPECT_TRUE(server.writes.empty()) << "building never contacts the server";
  EXPECT_TRUE(server.reads.empty());
}

TEST_F(PlayerPrefsManagerTest, FirstRunStoresEveryDefaultModel) {
  auto manager = Make();
  SecurePlayerPrefs& prefs = manager->GetSecurePlayerPrefs();
  for (const auto& entry : manager->DataObjects()) {
    EXPECT_EQ(prefs.GetString(entry.data->Key(), "missing"), entry.data->ModelText()) << entry.data->Key();
  }
}

TEST_F(PlayerPrefsManagerTest, ProgressSurvivesARestart) {
  {
    auto manager = Make();
    manager->ResourcesData->SetCoins(4321);
    manager->CoreGameData->SetCurrentLevel(17);
    manager->SettingsData->SetPlayerName("Nilou");
  }
  Restart();
  auto manager = Make();
  EXPECT_EQ(manager->ResourcesData->Coins(), 4321);
  EXPECT_EQ(manager->ResourcesData->CoinsRx.Value(), 4321);
  EXPECT_EQ(manager->CoreGameData->CurrentLevel(), 17);
  EXPECT_EQ(manager->SettingsData->PlayerName(), "Nilou");
}

// A process killed outright right after a change keeps the change: every save is committed when it returns.
TEST_F(PlayerPrefsManagerTest, ProgressSurvivesAKilledProcess) {
  PlayerPrefs::Close();
  const pid_t child = fork();
  ASSERT_NE(child, -1);
  if (child == 0) {
    PlayerPrefs::Open(harness.DataDir());
    PlayerPrefsManager manager(config, nullptr);
    manager.ResourcesData->SetCoins(2468);
    manager.TasksData->SetLastDoneTaskNumber(12);
    raise(SIGKILL);
    _exit(3);  // never reached
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status));
  EXPECT_EQ(WTERMSIG(status), SIGKILL);

  PlayerPrefs::Open(harness.DataDir());
  auto manager = Make();
  EXPECT_EQ(manager->ResourcesData->Coins(), 2468);
  EXPECT_EQ(manager->TasksData->LastDoneTaskNumber(), 12);
}

// Killed in the middle of saving, at any moment: the object reads back as one of the values it was given,
// never as a reset to its defaults.
TEST_F(PlayerPrefsManagerTest, ProcessKilledWhileSavingNeverLosesTheObject) {
  std::mt19937 random(20240611);
  for (int round = 0; round < 25; ++round) {
    SCOPED_TRACE(round);
    PlayerPrefs::Close();
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
      close(ready[0]);
      PlayerPrefs::Open(harness.DataDir());
      PlayerPrefsManager manager(config, nullptr);
      manager.ResourcesData->SetCoins(1);
      const char byte = 1;
      if (write(ready[1], &byte, 1) != 1) _exit(4);
      for (int coins = 2;; ++coins) manager.ResourcesData->SetCoins(coins);
    }
    close(ready[1]);
    char byte = 0;
    ASSERT_EQ(read(ready[0], &byte, 1), 1);
    close(ready[0]);
    std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution<int>(0, 3000)(random)));
    kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);

    PlayerPrefs::Open(harness.DataDir());
    auto manager = Make();
    EXPECT_NE(manager->ResourcesData->Coins(), 1000) << "the saved balance was lost";
    EXPECT_GE(manager->ResourcesData->Coins(), 1);
  }
}

TEST_F(PlayerPrefsManagerTest, ClearAllDataKeepsOnlyThePerInstallNumber) {
  auto manager = Make();
  manager->ResourcesData->SetCoins(50);
  const std::string name = kInstallEntry;
  const std::string number = PlayerPrefs::GetString(name);
  const std::string check = PlayerPrefs::GetString(name + "_encryption_check");
  const int usedKey = PlayerPrefs::GetInt(name + "_used_key", -1);

  manager->ClearAllData();

  // The three entries, unchanged and each with its own type (text, text, integer).
  EXPECT_EQ(PlayerPrefs::GetString(name), number);
  EXPECT_EQ(PlayerPrefs::GetInt(name, -9), -9);
  EXPECT_EQ(PlayerPrefs::GetString(name + "_encryption_check"), check);
  EXPECT_EQ(PlayerPrefs::GetInt(name + "_used_key", -1), usedKey);
  EXPECT_EQ(PlayerPrefs::GetString(name + "_used_key", "text"), "text");
  for (const auto& row : kTable) EXPECT_FALSE(PlayerPrefs::HasKey(row.key)) << row.key;
  EXPECT_EQ(manager->ResourcesData->Coins(), 50) << "objects in memory are not touched";

  // Written after the clear, read in a fresh process.
  manager->ResourcesData->SetCoins(75);
  manager.reset();
  Restart();
  EXPECT_EQ(Make()->ResourcesData->Coins(), 75);
}

TEST_F(PlayerPrefsManagerTest, ResetAllDataGivesNewObjectsWithTheirDefaults) {
  auto manager = Make();
  ResourcesData* old = manager->ResourcesData;
  old->SetCoins(5);
  manager->UserData->SetEmail("player@example.com");
  server.writes.clear();

  manager->ResetAllData();

  EXPECT_NE(manager->ResourcesData, old);
  EXPECT_EQ(manager->ResourcesData->Coins(), 1000);
  EXPECT_EQ(manager->UserData->Email(), "");
  EXPECT_EQ(old->Coins(), 5) << "a holder of an old object keeps a live one";
  EXPECT_EQ(manager->DataObjects().size(), kTable.size());
  EXPECT_EQ(manager->DataObjects()[4].data, manager->ResourcesData);
  EXPECT_TRUE(server.writes.empty());
  Restart();
  EXPECT_EQ(Make()->ResourcesData->Coins(), 1000);
}

TEST_F(PlayerPrefsManagerTest, ReadAllTakesTheServerCopiesOfTheMirroredBulkObjects) {
  auto manager = Make();
  manager->ResourcesData->SetCoins(5);
  manager->UserData->SetUserId("local-user");
  manager->NetworkData->SetCohort("local-cohort");
  manager->AnalyticsClientSideData->IncreaseParrotStepFrequency(2);
  manager->TasksData->SetLastDoneTaskNumber(9);
  server.writes.clear();
  server.documents["CoreGameData"] = R"({"CurrentLevel":40})";

  bool completed = false;
  auto readAll = manager->ReadAllDataFromServer([&] { completed = true; });
  ASSERT_TRUE(readAll.IsCompletedSuccessfully());
  EXPECT_TRUE(completed);

  std::vector<std::string> readKeys;
  for (const auto& read : server.reads) readKeys.push_back(read.key);
  EXPECT_EQ(readKeys, KeysWhere([](const TableRow& r) { return r.mirrored && r.bulk; }));
  EXPECT_EQ(manager->CoreGameData->CurrentLevel(), 40);
  EXPECT_EQ(manager->ResourcesData->Coins(), 1000) << "no server copy: defaults";
  EXPECT_EQ(manager->TasksData->LastDoneTaskNumber(), -3);
  EXPECT_EQ(manager->UserData->UserId(), "local-user") << "not mirrored: kept";
  EXPECT_EQ(manager->NetworkData->Cohort(), "local-cohort");
  EXPECT_EQ(manager->AnalyticsClientSideData->ParrotStepsFrequency().size(), 1u) << "not in the bulk operations";
  EXPECT_TRUE(server.writes.empty()) << "a read never writes back";

  Restart();
  auto restarted = Make();
  EXPECT_EQ(restarted->CoreGameData->CurrentLevel(), 40);
  EXPECT_EQ(restarted->ResourcesData->Coins(), 1000);
}

TEST_F(PlayerPrefsManagerTest, ReadAllRetriesFailedReadsUntilTheyAnswer) {
  auto manager = Make();
  server.documents["ResourcesData"] = R"({"coins":77})";
  server.failingReads["ResourcesData"] = 3;

  auto readAll = manager->ReadAllDataFromServer();
  // Every read started at once; the failing one waits to try again.
  for (const auto& key : KeysWhere([](const TableRow& r) { return r.mirrored && r.bulk; }))
    EXPECT_EQ(server.ReadCount(key), 1) << key;
  EXPECT_FALSE(readAll.IsCompleted());

  ASSERT_TRUE(harness.RunUntil([&] { return readAll.IsCompleted(); }, 600));
  EXPECT_TRUE(readAll.IsCompletedSuccessfully());
  EXPECT_EQ(server.ReadCount("ResourcesData"), 4);
  EXPECT_EQ(manager->ResourcesData->Coins(), 77);
}

TEST_F(PlayerPrefsManagerTest, ReadAllGivesUpOnAServerCopyThatCannotBeParsed) {
  std::vector<std::string> warnings;
  auto previous = app::LogHelper::SetSink([&](core::LogLevel level, std::string_view message) {
    if (level == core::LogLevel::Warning) warnings.emplace_back(message);
  });
  auto manager = Make();
  manager->TasksData->SetLastDoneTaskNumber(9);
  server.documents["TasksData"] = "{ not json";
  server.documents["CoreGameData"] = R"({"CurrentLevel":6})";

  auto readAll = manager->ReadAllDataFromServer();
  ASSERT_TRUE(harness.RunUntil([&] { return readAll.IsCompleted(); }, 600));
  app::LogHelper::SetSink(std::move(previous));

  EXPECT_TRUE(readAll.IsCompletedSuccessfully());
  EXPECT_EQ(server.ReadCount("TasksData"), PlayerPrefsManager::MaxUnreadableServerCopyAttempts);
  EXPECT_EQ(manager->TasksData->LastDoneTaskNumber(), -3) << "the default model";
  EXPECT_EQ(manager->CoreGameData->CurrentLevel(), 6) << "the other objects are read as usual";
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_NE(warnings[0].find("TasksData"), std::string::npos);
  Restart();
  EXPECT_EQ(Make()->TasksData->LastDoneTaskNumber(), -3);
}

TEST_F(PlayerPrefsManagerTest, SaveAllQueuesOneWriteForEachMirroredBulkObject) {
  auto manager = Make();
  manager->ResourcesData->SetCoins(321);
  server.writes.clear();

  bool completed = false;
  auto saveAll = manager->SaveAllDataToServer([&] { completed = true; });
  ASSERT_TRUE(saveAll.IsCompletedSuccessfully());
  EXPECT_TRUE(completed);
  EXPECT_EQ(server.WrittenKeys(), KeysWhere([](const TableRow& r) { return r.mirrored && r.bulk; }));
  for (const auto& write : server.writes) {
    if (write.item.Key != "ResourcesData") continue;
    EXPECT_EQ(FromJsonText<ResourcesDataModel>(write.item.JsonValue)->coins, 321);
    EXPECT_TRUE(write.syncInGuestMode);
  }
}

TEST_F(PlayerPrefsManagerTest, WithoutAServerStorageNothingIsMirrored) {
  PlayerPrefsManager manager(config, nullptr);
  manager.ResourcesData->SetCoins(9);
  bool completed = false;
  auto readAll = manager.ReadAllDataFromServer([&] { completed = true; });
  EXPECT_TRUE(readAll.IsCompletedSuccessfully());
  EXPECT_TRUE(completed);
  EXPECT_EQ(manager.ResourcesData->Coins(), 9);
}

// The way the game builds it: the container makes it and injects the settings and the storage service.
TEST_F(PlayerPrefsManagerTest, ContainerBuildsTheDataAsItInjectsTheStore) {
  di::Context project;
  project.Container().Bind<app::SecurityConfig>().FromInstance(config);
  project.Container().Bind<IServerStorage>().FromInstance(static_cast<IServerStorage&>(server));
  project.Container().BindInterfacesAndSelfTo<PlayerPrefsManager>().AsSingle();
  project.Container().BindInterfacesAndSelfTo<SecurePlayerPrefs>().AsSingle();
  project.Start();

  auto& manager = project.Container().Resolve<PlayerPrefsManager>();
  ASSERT_NE(manager.ResourcesData, nullptr);
  EXPECT_EQ(&manager.GetSecurePlayerPrefs(), &project.Container().Resolve<SecurePlayerPrefs>());
  EXPECT_TRUE(manager.GetSecurePlayerPrefs().IsInitialized());
  manager.ResourcesData->SetCoins(12);
  ASSERT_EQ(server.writes.size(), 1u);
  EXPECT_EQ(server.writes[0].item.Key, "ResourcesData");
}

}  // namespace
}  // namespace tilvane::storage
