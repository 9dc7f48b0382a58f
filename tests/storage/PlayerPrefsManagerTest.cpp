/*
 * Runs the manager that owns the player's data objects against the device store and a server
 * storage that records each read and write. The tests change objects through the manager's
 * members, then restart, or kill a forked process, and build a new manager to see what was really
 * stored. A table of keys and flags gives the expected order of the objects and which of them the
 * read-all and save-all operations touch. The server side is driven through planted documents and
 * planted read failures, which separates an absent copy, a failed read and an unreadable copy. The
 * fixture's server lives through a restart within a test, so its records are cleared where only
 * later traffic should count.
 */
#include "storage/PlayerPrefsManager.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <thread>
#include <string>
#include <vector>

#include "RecordingServerStorage.h"
#include "StorageTest.h"
#include "app/services/LogHelper.h"
#include "platform/device/PlayerPrefs.h"
#include "platform/di/Context.h"
#include "platform/json/Json.h"
#include "platform/json/JsonUtility.h"
#include "storage/AdNetworkData.h"
#include "storage/AnalyticsClientSideData.h"
#include "storage/CacheManagerData.h"
#include "storage/ClanData.h"
#include "storage/ClanTournamentEventData.h"
#include "storage/CoreGameData.h"
#include "storage/DDAData.h"
#include "storage/FashionData.h"
#include "storage/FriendsData.h"
#include "storage/InstantShowDownData.h"
#include "storage/KnightRaceData.h"
#include "storage/LavaQuestData.h"
#include "storage/LiveOpsData.h"
#include "storage/MedalRaceData.h"
#include "storage/MonetizationEventsData.h"
#include "storage/NetworkData.h"
#include "storage/NewMissionData.h"
#include "storage/NewSquidGameData.h"
#include "storage/NLData.h"
#include "storage/OfferData.h"
#include "storage/ProgressionEventsData.h"
#include "storage/RecordJson.h"
#include "storage/ReferralData.h"
#include "storage/ResourcesData.h"
#include "storage/RewardPassData.h"
#include "storage/SeasonPassData.h"
#include "storage/SecurePlayerPrefs.h"
#include "storage/SettingsData.h"
#include "storage/SpaceRaceData.h"
#include "storage/SponsoringData.h"
#include "storage/SquidGameData.h"
#include "storage/SuperBallData.h"
#include "storage/TasksData.h"
#include "storage/TeamData.h"
#include "storage/UserData.h"
#include "storage/WardrobeData.h"

namespace tilvane::storage {
namespace {

using device::PlayerPrefs;

// The expected setup of one data object. A key takes part in read-all and save-all only when both
// mirrored and bulk are true; either flag alone is not enough.
struct TableRow {
  const char* key;
  bool mirrored;
  // Compared with SyncWithServerInGuestMode, and also expected as the syncInGuestMode flag on the
  // writes of ResourcesData.
  bool guest;
  bool bulk;
};

// The order of the rows matters: they are compared with the manager's objects position by
// position, and the recorded reads and writes must follow the same order. Of the 39 rows, 4 are
// bulk but not mirrored and 6 are outside the bulk operations, which leaves 29 that read-all and
// save-all handle.
const std::vector<TableRow> kTable = {
    {"UserData", false, false, true},          {"CacheManagerData", false, false, true},
    {"CoreGameData", true, true, true},        {"MiniGameData", true, false, true},
    {"ResourcesData", true, true, true},       {"SettingsData", true, false, true},
    {"AnalyticsData", true, true, true},       {"GameData", true, false, true},
    {"NetworkData", false, false, true},       {"RewardData", true, false, true},
    {"AdNetworkData", false, false, true},     {"LiveOpsData", true, false, true},
    {"ProgressionEventsData", true, false, true}, {"TasksData", true, true, true},
    {"MetaGameData", true, true, true},        {"MonetizationEventsData", true, false, true},
    {"NLData", true, false, true},             {"SeasonPassData", true, false, true},
    {"RewardPassData", true, false, true},     {"ClanData", true, false, true},
    {"AnalyticsClientSideData", false, false, false}, {"ClanTournamentEventData", true, false, true},
    {"ReferralData", true, false, true},       {"SquidGameData", true, false, true},
    {"NewSquidGameData", true, false, false},  {"NewMissionData", true, false, false},
    {"MedalRaceData", true, false, true},      {"FriendsData", true, false, true},
    {"FashionData", true, false, true},        {"DDAData", true, false, true},
    {"TeamData", false, false, false},         {"WardrobeData", true, false, true},
    {"KnightRaceData", true, false, false},    {"OfferData", true, false, true},
    {"InstantShowDownData", true, false, true}, {"SponsoringData", true, false, true},
    {"SpaceRaceData", true, false, false},     {"SuperBallData", true, false, true},
    {"LavaQuestData", true, false, true},
};

// Keeps the table's order, so the result can be compared directly with a recorded sequence of
// keys. The parameter is a plain function pointer, which accepts lambdas only when they capture
// nothing.
std::vector<std::string> KeysWhere(bool (*predicate)(const TableRow&)) {
  std::vector<std::string> keys;
  for (const auto& row : kTable)
    if (predicate(row)) keys.push_back(row.key);
  return keys;
}

// Changes every data object's model (locally only): a top-level number, flag or text of the model, or,
// for models that have none, one of its lists.
void MoveAwayFromDefaults(PlayerPrefsManager& manager) {
  // These calls come before the loop because its edit passes over lists and nested objects. A
  // model without a top-level number, flag or text gets its difference from here.
  manager.OfferData->SubmitResourceBuyRegret(app::ResourceType::Coin, true);
  manager.FriendsData->HeartSentToUser("friend");
  manager.DDAData->GetDDaContextData(app::CoreLevelContext::Main);
  manager.AnalyticsClientSideData->IncreaseParrotStepFrequency(2);
  for (const auto& entry : manager.DataObjects()) {
    DatabaseModelBase& data = *entry.data;
    json::Json model = *json::Parse(data.ModelText());
    // Only the first value of a simple type is changed, then the loop over the fields ends. For
    // example, true becomes false, 9 becomes 10 and a text gains the ending -local, so each value
    // keeps its type and the model can still be read.
    for (auto& [name, value] : model.items()) {
      if (value.is_boolean()) {
        value = !value.get<bool>();
      } else if (value.is_number_integer()) {
        value = value.get<std::int64_t>() + 1;
      } else if (value.is_number_float()) {
        value = value.get<double>() + 1;
      } else if (value.is_string()) {
        value = value.get<std::string>() + "-local";
      } else {
        // Lists, nested objects and nulls are passed over, and the search goes on to the next
        // field.
        continue;
      }
      break;
    }
    // Nothing simple was found, so the model is left as it is and needs no second save.
    if (json::Dump(model) == data.ModelText()) continue;
    // A failed ASSERT returns from this helper only, which is why the helper returns void. The
    // calling test carries on, and its own check that each model moved then matters.
    ASSERT_TRUE(data.ReplaceModelFromText(json::Dump(model)));
    data.SaveJsonObject(true);
  }
}

class PlayerPrefsManagerTest : public StorageTest {
 protected:
  // Each call builds a new manager that loads whatever the device store holds at that moment.
  // Calling it after Restart therefore acts as the next run of the game, with the same
  // configuration and the same server.
  std::unique_ptr<PlayerPrefsManager> Make() { return std::make_unique<PlayerPrefsManager>(config, &server); }
  int WriteCount(const std::string& key) const {
    int count = 0;
    // The comparison gives 0 or 1, so the sum is the number of recorded writes for this key since
    // the records were last cleared.
    for (const auto& write : server.writes) count += write.item.Key == key;
    return count;
  }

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
  // The named members and the list must lead to the same objects, not to equal copies. Otherwise a
  // change made through a member would be left out of the operations that walk the list.
  EXPECT_EQ(objects[0].data, manager->UserData);
  EXPECT_EQ(objects[4].data, manager->ResourcesData);
  EXPECT_EQ(objects[29].data, manager->DDAData);
  EXPECT_EQ(objects[38].data, manager->LavaQuestData);
  EXPECT_TRUE(server.writes.empty()) << "building never contacts the server";
  EXPECT_TRUE(server.reads.empty());
}

TEST_F(PlayerPrefsManagerTest, FirstRunStoresEveryDefaultModel) {
  auto manager = Make();
  SecurePlayerPrefs& prefs = manager->GetSecurePlayerPrefs();
  for (const auto& entry : manager->DataObjects()) {
    // The fallback text is no valid model, so an entry that was never stored cannot pass as equal.
    EXPECT_EQ(prefs.GetString(entry.data->Key(), "missing"), entry.data->ModelText()) << entry.data->Key();
  }
}

TEST_F(PlayerPrefsManagerTest, ProgressSurvivesARestart) {
  {
    // The inner scope destroys this manager before the restart, so the next one can take its
    // values only from the store.
    auto manager = Make();
    manager->ResourcesData->SetCoins(4321);
    manager->CoreGameData->SetCurrentLevel(17);
    manager->SettingsData->SetPlayerName("Nilou");
  }
  Restart();
  auto manager = Make();
  EXPECT_EQ(manager->ResourcesData->Coins(), 4321);
  // The observable value is checked beside the plain getter, because both have to reflect the
  // loaded model and not the default.
  EXPECT_EQ(manager->ResourcesData->CoinsRx.Value(), 4321);
  EXPECT_EQ(manager->CoreGameData->CurrentLevel(), 17);
  EXPECT_EQ(manager->SettingsData->PlayerName(), "Nilou");
}

// A process killed outright right after a change keeps the change: every save is committed when it returns.
TEST_F(PlayerPrefsManagerTest, ProgressSurvivesAKilledProcess) {
  // The store is closed before the fork so that the child does not inherit an open one. Each
  // process opens its own, and the parent does so only after the child has ended.
  PlayerPrefs::Close();
  const pid_t child = fork();
  ASSERT_NE(child, -1);
  if (child == 0) {
    PlayerPrefs::Open(harness.DataDir());
    // The child works without a server, so the values found later can come only from the device
    // store.
    PlayerPrefsManager manager(config, nullptr);
    manager.ResourcesData->SetCoins(2468);
    manager.TasksData->SetLastDoneTaskNumber(12);
    // SIGKILL cannot be caught, so no destructor or exit handler runs. Whatever was not stored by
    // the time the setters returned is lost.
    raise(SIGKILL);
    _exit(3);  // never reached
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status));
  // A crash would count as ended by a signal too, so the signal is compared to make sure that the
  // child got as far as its own raise.
  EXPECT_EQ(WTERMSIG(status), SIGKILL);

  PlayerPrefs::Open(harness.DataDir());
  auto manager = Make();
  EXPECT_EQ(manager->ResourcesData->Coins(), 2468);
  EXPECT_EQ(manager->TasksData->LastDoneTaskNumber(), 12);
}

// Changes made while the object's saves are held reach the device together when the hold goes: a process
// killed inside the hold keeps none of them, one killed after it keeps all.
TEST_F(PlayerPrefsManagerTest, HeldChangesAreKeptTogetherOrNotAtAll) {
  for (const bool killedInsideTheHold : {true, false}) {
    SCOPED_TRACE(killedInsideTheHold ? "killed inside the hold" : "killed after it");
    PlayerPrefs::Close();
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
      PlayerPrefs::Open(harness.DataDir());
      PlayerPrefsManager manager(config, nullptr);
      {
        const auto hold = manager.ResourcesData->HoldSaves();
        // Two holds are open on the same object, and the changes below must wait for both. At the
        // closing brace the inner one goes first, and the last one to go lets the save through.
        const auto inner = manager.ResourcesData->HoldSaves();
        manager.ResourcesData->SetCoins(manager.ResourcesData->Coins() + 500);
        manager.ResourcesData->SetHammerBoosterCount(manager.ResourcesData->HammerBoosterCount() + 2);
        manager.ResourcesData->AddGrantedPurchaseToken("token-1");
        // Both holds are still alive here, so none of the three changes has reached the store. In
        // the other round the process passes the closing brace first and is killed only after the
        // release.
        if (killedInsideTheHold) raise(SIGKILL);
      }
      raise(SIGKILL);
      _exit(3);  // never reached
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));

    PlayerPrefs::Open(harness.DataDir());
    auto manager = Make();
    const storage::ResourcesData& data = *manager->ResourcesData;
    // The expected values are built from a default model: a balance of 1000 stays at 1000 when
    // killed inside the hold and is 1500 when killed after it. The token is present only in the
    // second case.
    const storage::ResourcesDataModel defaults;
    EXPECT_EQ(data.Coins(), killedInsideTheHold ? defaults.coins : defaults.coins + 500);
    EXPECT_EQ(data.HammerBoosterCount(), killedInsideTheHold ? defaults.hammerBoosterCount : defaults.hammerBoosterCount + 2);
    EXPECT_EQ(data.IsPurchaseGranted("token-1"), !killedInsideTheHold);
    // The next round expects the defaults plus its own changes, so it has to start from an empty
    // store. The manager is dropped before the entries are deleted.
    manager.reset();
    PlayerPrefs::DeleteAll();
  }
}

// Killed in the middle of saving, at any moment: the object reads back as one of the values it was given,
// never as a reset to its defaults.
TEST_F(PlayerPrefsManagerTest, ProcessKilledWhileSavingNeverLosesTheObject) {
  // The fixed seed repeats the same sequence of random numbers in each run. The exact point at
  // which the child is hit still depends on how the system schedules it.
  std::mt19937 random(20240611);
  for (int round = 0; round < 25; ++round) {
    SCOPED_TRACE(round);
    PlayerPrefs::Close();
    // The pipe lets the child report that its first save is done. Without that signal a short
    // delay could kill it before it had stored anything, and the lower bound of 1 would not hold.
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
      // Each process closes the end it does not use. With the parent's copy of the write end
      // closed, a child that dies early makes the parent's read return 0 instead of waiting
      // forever.
      close(ready[0]);
      PlayerPrefs::Open(harness.DataDir());
      PlayerPrefsManager manager(config, nullptr);
      manager.ResourcesData->SetCoins(1);
      // Sent after the save of 1 coin has returned, so that value is already stored when the
      // parent starts its delay.
      const char byte = 1;
      if (write(ready[1], &byte, 1) != 1) _exit(4);
      // Saves 2, 3, 4 and so on without end; only the parent's kill stops it. The loop keeps the
      // process saving nearly all the time, so the kill can land inside a save.
      for (int coins = 2;; ++coins) manager.ResourcesData->SetCoins(coins);
    }
    close(ready[1]);
    char byte = 0;
    ASSERT_EQ(read(ready[0], &byte, 1), 1);
    close(ready[0]);
    // A delay between 0 and 3000 microseconds puts the kill at a different point of the saving in
    // each round.
    std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution<int>(0, 3000)(random)));
    kill(child, SIGKILL);
    int status = 0;
    // Waits until the child is really gone before the store is opened again, so two processes
    // never have it open together.
    ASSERT_EQ(waitpid(child, &status, 0), child);

    PlayerPrefs::Open(harness.DataDir());
    auto manager = Make();
    EXPECT_NE(manager->ResourcesData->Coins(), 1000) << "the saved balance was lost";
    // The value 1 was stored before the child reported, and later ones only grow, so anything
    // lower cannot be a value it saved.
    EXPECT_GE(manager->ResourcesData->Coins(), 1);
  }
}

TEST_F(PlayerPrefsManagerTest, ClearAllDataKeepsOnlyThePerInstallNumber) {
  auto manager = Make();
  manager->ResourcesData->SetCoins(50);
  const std::string name = kInstallEntry;
  // The three entries are read before the clear, because afterwards only these copies can show
  // whether anything was rewritten.
  const std::string number = PlayerPrefs::GetString(name);
  const std::string check = PlayerPrefs::GetString(name + "_encryption_check");
  const int usedKey = PlayerPrefs::GetInt(name + "_used_key", -1);

  manager->ClearAllData();

  // The three entries, unchanged and each with its own type (text, text, integer).
  EXPECT_EQ(PlayerPrefs::GetString(name), number);
  // Reading the text entry as an integer gives back the fallback -9, which shows that it was not
  // written again under another type. The check on the used key below does the same the other way
  // round.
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
  // The pointer is kept across the reset on purpose. It is read again below, which works only
  // because the manager keeps the replaced objects alive.
  ResourcesData* old = manager->ResourcesData;
  old->SetCoins(5);
  manager->UserData->SetEmail("player@example.com");
  // Drops the writes caused by the two setters, so the empty list below speaks for the reset
  // alone.
  server.writes.clear();

  manager->ResetAllData();

  EXPECT_NE(manager->ResourcesData, old);
  EXPECT_EQ(manager->ResourcesData->Coins(), 1000);
  EXPECT_EQ(manager->UserData->Email(), "");
  EXPECT_EQ(old->Coins(), 5) << "a holder of an old object keeps a live one";
  EXPECT_EQ(manager->DataObjects().size(), kTable.size());
  // The list and the named member must both move to the new object. If one of them kept the old
  // one, changes and bulk operations would work on different models.
  EXPECT_EQ(manager->DataObjects()[4].data, manager->ResourcesData);
  EXPECT_TRUE(server.writes.empty());
  Restart();
  EXPECT_EQ(Make()->ResourcesData->Coins(), 1000);
}

TEST_F(PlayerPrefsManagerTest, ReadAllTakesTheServerCopiesOfTheMirroredBulkObjects) {
  auto manager = Make();
  // Each change below stands for one way through the read: mirrored and bulk without a server
  // copy, not mirrored, and outside the bulk operations.
  manager->ResourcesData->SetCoins(5);
  manager->UserData->SetUserId("local-user");
  manager->NetworkData->SetCohort("local-cohort");
  manager->AnalyticsClientSideData->IncreaseParrotStepFrequency(2);
  manager->TasksData->SetLastDoneTaskNumber(9);
  server.writes.clear();
  // The only document on the server. For the other keys the read answers that there is no copy,
  // which counts as a valid answer and not as a failure.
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
  // The local 9 gives way to -3, the default of this field, because the object is mirrored and the
  // server has no copy of it.
  EXPECT_EQ(manager->TasksData->LastDoneTaskNumber(), -3);
  EXPECT_EQ(manager->UserData->UserId(), "local-user") << "not mirrored: kept";
  EXPECT_EQ(manager->NetworkData->Cohort(), "local-cohort");
  EXPECT_EQ(manager->AnalyticsClientSideData->ParrotStepsFrequency().size(), 1u) << "not in the bulk operations";
  EXPECT_TRUE(server.writes.empty()) << "a read never writes back";

  // The values taken from the server, and the defaults used for absent copies, must also have been
  // stored on the device, or the restart would bring back the earlier local ones.
  Restart();
  auto restarted = Make();
  EXPECT_EQ(restarted->CoreGameData->CurrentLevel(), 40);
  EXPECT_EQ(restarted->ResourcesData->Coins(), 1000);
}

TEST_F(PlayerPrefsManagerTest, ReadAllRetriesFailedReadsUntilTheyAnswer) {
  auto manager = Make();
  server.documents["ResourcesData"] = R"({"coins":77})";
  // Three reads fail and the fourth answers, so the expected count is 4. A failed read is tried
  // again and does not reset the object as an absent copy would.
  server.failingReads["ResourcesData"] = 3;

  auto readAll = manager->ReadAllDataFromServer();
  // Every read started at once; the failing one waits to try again.
  for (const auto& key : KeysWhere([](const TableRow& r) { return r.mirrored && r.bulk; }))
    EXPECT_EQ(server.ReadCount(key), 1) << key;
  EXPECT_FALSE(readAll.IsCompleted());

  // The waits between the attempts pass only while the harness runs, so the test drives it until
  // the operation completes or the limit is reached.
  ASSERT_TRUE(harness.RunUntil([&] { return readAll.IsCompleted(); }, 600));
  EXPECT_TRUE(readAll.IsCompletedSuccessfully());
  EXPECT_EQ(server.ReadCount("ResourcesData"), 4);
  EXPECT_EQ(manager->ResourcesData->Coins(), 77);
}

TEST_F(PlayerPrefsManagerTest, AServerCopyThatCannotBeParsedLeavesBothCopiesAsTheyAre) {
  std::vector<std::string> warnings;
  auto previous = app::LogHelper::SetSink([&](core::LogLevel level, std::string_view message) {
    // Other levels are ignored, so the count of 1 below speaks only of the warning about the
    // unreadable copy.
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
  // An unreadable copy is given up after a fixed number of attempts, and the whole operation still
  // completes successfully. Otherwise one broken document would keep read-all from ever finishing.
  EXPECT_EQ(server.ReadCount("TasksData"), PlayerPrefsManager::MaxUnreadableServerCopyAttempts);
  EXPECT_EQ(manager->TasksData->LastDoneTaskNumber(), 9) << "the local model is kept";
  EXPECT_EQ(manager->CoreGameData->CurrentLevel(), 6) << "the other objects are read as usual";
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_NE(warnings[0].find("TasksData"), std::string::npos);

  // Later changes are saved locally, but the server copy is not overwritten, not even by save-all.
  server.writes.clear();
  manager->TasksData->SetLastDoneTaskNumber(10);
  auto saveAll = manager->SaveAllDataToServer();
  harness.RunFrames(2);
  EXPECT_EQ(WriteCount("TasksData"), 0);
  // Shows that save-all did write in these frames, so the zero for TasksData means that it was
  // held back and not that nothing had happened yet.
  EXPECT_GT(WriteCount("CoreGameData"), 0);
  Restart();
  // The temporary manager only reads what is on the device: the 10 was stored there although it
  // was kept from the server. The first manager stays in use below.
  EXPECT_EQ(Make()->TasksData->LastDoneTaskNumber(), 10);

  // Once a read succeeds, the object is mirrored again.
  server.documents["TasksData"] = R"({"lastDoneTaskNumber":12})";
  auto again = manager->ReadAllDataFromServer();
  ASSERT_TRUE(harness.RunUntil([&] { return again.IsCompleted(); }, 600));
  EXPECT_EQ(manager->TasksData->LastDoneTaskNumber(), 12);
  manager->TasksData->SetLastDoneTaskNumber(13);
  harness.RunFrames(1);
  // The records were cleared before the change to 10, which was held back, and reading 12 writes
  // nothing. The single write is therefore the change to 13.
  EXPECT_EQ(WriteCount("TasksData"), 1);
}

TEST_F(PlayerPrefsManagerTest, SaveAllQueuesOneWriteForEachMirroredBulkObject) {
  auto manager = Make();
  manager->ResourcesData->SetCoins(321);
  server.writes.clear();

  bool completed = false;
  auto saveAll = manager->SaveAllDataToServer([&] { completed = true; });
  ASSERT_TRUE(saveAll.IsCompletedSuccessfully());
  EXPECT_TRUE(completed);
  // Comparing the whole list checks the order and also rules out duplicates, since a key written
  // twice would make it longer.
  EXPECT_EQ(server.WrittenKeys(), KeysWhere([](const TableRow& r) { return r.mirrored && r.bulk; }));
  for (const auto& write : server.writes) {
    if (write.item.Key != "ResourcesData") continue;
    // The write carries the model as it is at the time of the save, with the 321 coins set above.
    // The guest flag must travel with it, as the table says for this object.
    EXPECT_EQ(FromJsonText<ResourcesDataModel>(write.item.JsonValue)->coins, 321);
    EXPECT_TRUE(write.syncInGuestMode);
  }
}

TEST_F(PlayerPrefsManagerTest, WithoutAServerStorageNothingIsMirrored) {
  PlayerPrefsManager manager(config, nullptr);
  manager.ResourcesData->SetCoins(9);
  bool completed = false;
  // With no server there is nothing to wait for, yet the callback still runs. The 9 coins stay:
  // this differs from a server that answers without a copy, which would reset them to 1000.
  auto readAll = manager.ReadAllDataFromServer([&] { completed = true; });
  EXPECT_TRUE(readAll.IsCompletedSuccessfully());
  EXPECT_TRUE(completed);
  EXPECT_EQ(manager.ResourcesData->Coins(), 9);
}

// The way the game builds it: the container makes it and injects the settings and the storage service.
TEST_F(PlayerPrefsManagerTest, ContainerBuildsTheDataAsItInjectsTheStore) {
  di::Context project;
  project.Container().Bind<app::SecurityConfig>().FromInstance(config);
  // The cast hands over the recorder as the interface it is bound to, and the container works on
  // the fixture's own object, so its records can be read below.
  project.Container().Bind<IServerStorage>().FromInstance(static_cast<IServerStorage&>(server));
  project.Container().BindInterfacesAndSelfTo<PlayerPrefsManager>().AsSingle();
  project.Container().BindInterfacesAndSelfTo<SecurePlayerPrefs>().AsSingle();
  project.Start();

  auto& manager = project.Container().Resolve<PlayerPrefsManager>();
  ASSERT_NE(manager.ResourcesData, nullptr);
  // The addresses must match: the manager has to use the container's one instance of the store and
  // not build a second one of its own.
  EXPECT_EQ(&manager.GetSecurePlayerPrefs(), &project.Container().Resolve<SecurePlayerPrefs>());
  EXPECT_TRUE(manager.GetSecurePlayerPrefs().IsInitialized());
  manager.ResourcesData->SetCoins(12);
  // Exactly one write, caused by the change of the coins, so building all the objects through the
  // container sent nothing.
  ASSERT_EQ(server.writes.size(), 1u);
  EXPECT_EQ(server.writes[0].item.Key, "ResourcesData");
}


TEST_F(PlayerPrefsManagerTest, ReadAllOnAnAccountWithoutServerObjectsResetsOnlyTheMirroredBulkObjects) {
  auto manager = Make();
  // A fresh install: the default model of every object is stored.
  ASSERT_EQ(manager->DataObjects().size(), 39u);
  // Kept by key for two purposes: to prove that each object was moved away from its defaults, and
  // later to recognise a reset.
  std::map<std::string, std::string> defaults;
  for (const auto& entry : manager->DataObjects()) defaults[entry.data->Key()] = entry.data->ModelText();

  MoveAwayFromDefaults(*manager);
  std::map<std::string, std::string> local;
  for (const auto& entry : manager->DataObjects()) {
    local[entry.data->Key()] = entry.data->ModelText();
    // An object still equal to its defaults would look reset without having been touched, so the
    // test stops here if any of them did not change.
    ASSERT_NE(local[entry.data->Key()], defaults[entry.data->Key()]) << entry.data->Key();
  }
  server.reads.clear();

  auto readAll = manager->ReadAllDataFromServer();
  ASSERT_TRUE(readAll.IsCompletedSuccessfully());

  // These four belong to the bulk operations but are not mirrored, while the six in the next set
  // are outside the bulk operations. For both groups the local model must survive and no read may
  // be sent.
  const std::set<std::string> keptLocal = {"UserData", "CacheManagerData", "NetworkData", "AdNetworkData"};
  const std::set<std::string> notRead = {"AnalyticsClientSideData", "NewSquidGameData", "NewMissionData",
                                         "TeamData",                "KnightRaceData",   "SpaceRaceData"};
  int reset = 0;
  for (const auto& entry : manager->DataObjects()) {
    const std::string& key = entry.data->Key();
    SCOPED_TRACE(key);
    if (keptLocal.contains(key) || notRead.contains(key)) {
      EXPECT_EQ(entry.data->ModelText(), local[key]);
      EXPECT_EQ(server.ReadCount(key), 0);
    } else {
      EXPECT_EQ(entry.data->ModelText(), defaults[key]);
      // The reset has to reach the device store as well as the object in memory, or the old local
      // model would return at the next start.
      EXPECT_EQ(manager->GetSecurePlayerPrefs().GetString(key, {}), defaults[key]);
      EXPECT_EQ(server.ReadCount(key), 1);
      ++reset;
    }
  }
  // From 39 objects, 4 are kept and 6 are not read, which leaves 29. The count also catches a
  // misspelt key in the two sets, because its object would then be counted as reset.
  EXPECT_EQ(reset, 29);
}

// Saved data is outside input: an entry that is damaged, not an object, or whose fields have the wrong
// types gives the defaults of what cannot be read, for every data object.
TEST_F(PlayerPrefsManagerTest, DamagedSavesGiveTheDefaultsOfWhatCannotBeRead) {
  std::map<std::string, std::string> defaults;
  std::map<std::string, std::string> wrongTypes;
  {
    auto manager = Make();
    for (const auto& entry : manager->DataObjects()) {
      const std::string& key = entry.data->Key();
      defaults[key] = entry.data->ModelText();
      // Every stored field turned into a value of another type.
      json::Json model = *json::Parse(defaults[key]);
      // Texts, lists and objects become the number 7, and the rest, such as numbers and flags,
      // become a text. For example, a coin count of 1000 turns into "seven". The field names stay,
      // so only the types are wrong.
      for (auto& [name, value] : model.items()) {
        if (value.is_string() || value.is_object() || value.is_array()) value = 7;
        else value = "seven";
      }
      wrongTypes[key] = json::Dump(model);
    }
  }
  // The texts are in turn a cut-off object, a list, a bare text, a null and nothing at all. The
  // last entry is a marker and is never stored itself; it selects the model with the wrong types.
  for (const char* damage : {"{\"coins\":", "[1,2,3]", "\"text\"", "null", "", "wrong types"}) {
    SCOPED_TRACE(damage);
    {
      auto manager = Make();
      for (const auto& entry : manager->DataObjects()) {
        const std::string& key = entry.data->Key();
        // Written through the manager's own store under the object's key, so the next load finds a
        // readable entry whose content is damaged. Each round overwrites every key, so nothing of
        // the round before is left.
        manager->GetSecurePlayerPrefs().SetString(key, std::string(damage) == "wrong types" ? wrongTypes[key] : damage);
      }
    }
    Restart();
    auto manager = Make();
    for (const auto& entry : manager->DataObjects())
      EXPECT_EQ(entry.data->ModelText(), defaults[entry.data->Key()]) << entry.data->Key();
  }
}

}  // namespace
}  // namespace tilvane::storage
