/*
 * Drives the game's stored data objects through the player data store and checks what they hold,
 * whom they notify and what reaches the recording server. Each test begins with a manager built by
 * the fixture, and RestartGame destroys it and builds another, so values read afterwards come from
 * storage. References taken from the old manager must not be used after that call. WritesOf counts
 * queued server writes by key, which shows how often a mirrored object was saved; UserData is not
 * mirrored, so its tests look at the stored text or restart instead.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "DataObjectsTest.h"
#include "storage/AdZoneData.h"
#include "storage/CoreGameData.h"
#include "storage/DDAData.h"
#include "storage/GameData.h"
#include "storage/MiniGameData.h"
#include "storage/SettingsData.h"
#include "storage/UserData.h"

namespace tilvane::storage {
namespace {

using CoreDataTest = DataObjectsTest;

TEST_F(CoreDataTest, NewInstallationStartsAtLevelOneWithSoundOn) {
  EXPECT_EQ(manager->CoreGameData->CurrentLevel(), 1);
  EXPECT_EQ(manager->CoreGameData->CurrentLevelRx.Value(), 0) << "follows later assignments only";
  EXPECT_EQ(manager->CoreGameData->StartedLevelContext(), app::CoreLevelContext::None);
  EXPECT_EQ(manager->CoreGameData->HintUsePowerupData().lastUsedTime, 0);
  EXPECT_TRUE(manager->SettingsData->IsMusicOn());
  EXPECT_TRUE(manager->SettingsData->IsSoundOn());
  EXPECT_EQ(manager->SettingsData->AvatarUrl(), "0");
  EXPECT_TRUE(manager->SettingsData->UnlockedAvatars().empty());
  EXPECT_EQ(manager->SettingsData->NewUnlockedAvatarId(), -1);
  EXPECT_EQ(manager->MiniGameData->LastDoneMiniGameCoreGameLevel(), -1);
  EXPECT_EQ(manager->MiniGameData->LastSkippedMiniGameCoreGameLevel(), -1);
  // Exact equality holds only while the clock gives the same reading here as it did when the value
  // was set.
  EXPECT_EQ(manager->GameData->LastGameVisitTime(), app::DateTime::Now().ToBinary());
  EXPECT_FALSE(manager->UserData->IsLoggedIn());
  EXPECT_TRUE(manager->UserData->LinkedAccounts().empty());
}

TEST_F(CoreDataTest, SettingTheCurrentLevelAlwaysNotifiesAndSaves) {
  CoreGameData& core = *manager->CoreGameData;
  std::vector<int> events;
  std::vector<int> notified;
  core.OnCurrentLevelChanged.Add([&](int level) { events.push_back(level); });
  auto subscription = core.CurrentLevelRx.SubscribeToChanges([&](const int& level) { notified.push_back(level); });

  // The level is already 1, so a setter that skipped unchanged values would raise a single event,
  // for 2, instead of three.
  for (const int level : {1, 1, 2}) core.SetCurrentLevel(level);

  EXPECT_EQ(events, (std::vector<int>{1, 1, 2}));
  EXPECT_EQ(notified, (std::vector<int>{1, 1, 2}));
  EXPECT_EQ(WritesOf("CoreGameData"), 3u);
  RestartGame();
  EXPECT_EQ(manager->CoreGameData->CurrentLevel(), 2);
}

TEST_F(CoreDataTest, LinkedAccountsAreAddedAndRemovedOnce) {
  UserData& user = *manager->UserData;
  EXPECT_TRUE(user.AddLinkedAccount("google"));
  // Taken after the one accepted change, as the text that both refused calls must leave in place.
  const std::string stored = Stored("UserData");

  struct Case {
    const char* what;
    std::function<bool()> call;
  };
  const std::vector<Case> refused = {
      {"adding an id already there", [&] { return user.AddLinkedAccount("google"); }},
      {"removing an id that is not there", [&] { return user.RemoveLinkedAccount("email"); }},
  };
  for (const auto& c : refused) {
    EXPECT_FALSE(c.call()) << c.what;
    EXPECT_EQ(Stored("UserData"), stored) << c.what << " saves nothing";
  }
  EXPECT_EQ(user.LinkedAccounts(), (std::vector<std::string>{"google"}));
  EXPECT_TRUE(user.RemoveLinkedAccount("google"));
  EXPECT_TRUE(user.LinkedAccounts().empty());
  // This looks at the writes of every key, so building the manager must not have queued any
  // either.
  EXPECT_TRUE(server.writes.empty()) << "the account state is never mirrored";
}

TEST_F(CoreDataTest, ResetDataSignsOutButKeepsBanMarkersAndFixes) {
  UserData& user = *manager->UserData;
  user.SetIsLoggedIn(true);
  user.SetEmail("player@example.com");
  user.SetCustomToken("token");
  user.AddLinkedAccount("google");
  user.SetIsBannedFromLeaderBoard(true);
  user.SetRequiresDataReload(true);
  // The id is added twice on purpose: the list does not drop duplicates, and the reset must leave
  // it exactly as {4, 4}.
  user.AddHotFixActionDoneId(4);
  user.AddHotFixActionDoneId(4);

  user.ResetData();

  EXPECT_FALSE(user.IsLoggedIn());
  EXPECT_EQ(user.Email(), "");
  EXPECT_EQ(user.CustomToken(), "");
  EXPECT_TRUE(user.LinkedAccounts().empty());
  EXPECT_TRUE(user.IsBannedFromLeaderBoard());
  EXPECT_TRUE(user.RequiresDataReload());
  EXPECT_EQ(user.DoneHotFixActions(), (std::vector<int>{4, 4}));
}

// Whatever is on the device's disk holds no credential in clear, and none goes to the server.
TEST_F(CoreDataTest, CredentialsStayInTheEncipheredStoreOnly) {
  const std::string email = "player.secret@example.com";
  const std::string token = "custom-token-5b1f0c";
  manager->UserData->SetEmail(email);
  manager->UserData->SetCustomToken(token);
  // Even a request to save everything must leave UserData out of the server writes.
  auto saveAll = manager->SaveAllDataToServer();
  EXPECT_EQ(WritesOf("UserData"), 0u);

  std::string disk;
  // The iterator does not descend into subdirectories, so the search covers only files lying
  // directly in the data directory.
  for (const auto& entry : std::filesystem::directory_iterator(harness.DataDir())) {
    std::ifstream file(entry.path(), std::ios::binary);
    disk += std::string(std::istreambuf_iterator<char>(file), {});
  }
  // With nothing read, both searches below would pass without having checked anything.
  ASSERT_FALSE(disk.empty());
  EXPECT_EQ(disk.find(email), std::string::npos);
  EXPECT_EQ(disk.find(token), std::string::npos);
  // Reading the email back after a restart shows that it was stored in another form, not simply
  // left out.
  RestartGame();
  EXPECT_EQ(manager->UserData->Email(), email);
}

TEST_F(CoreDataTest, DoneHotFixActionsSetterWaitsForTheNextSave) {
  manager->UserData->SetDoneHotFixActions({1, 2});
  // The setter changed the model in memory only, so this restart loses the list.
  RestartGame();
  EXPECT_TRUE(manager->UserData->DoneHotFixActions().empty());
  manager->UserData->SetDoneHotFixActions({1, 2});
  // This setter saves the whole model, and the list set just before it goes to storage along with
  // the guest flag.
  manager->UserData->SetIsGuest(true);
  RestartGame();
  EXPECT_EQ(manager->UserData->DoneHotFixActions(), (std::vector<int>{1, 2}));
}

TEST_F(CoreDataTest, SettingsNotifyTheirReactiveValuesAndCallbacks) {
  SettingsData& settings = *manager->SettingsData;
  std::vector<std::string> names;
  std::vector<std::string> avatars;
  std::vector<bool> music;
  settings.OnPlayerNameChanged = [&](const std::string& name) { names.push_back(name); };
  settings.OnPlayerAvatarChanged = [&](const std::string& avatar) { avatars.push_back(avatar); };
  auto subscription = settings.IsMusicOnRx.SubscribeToChanges([&](const bool& on) { music.push_back(on); });

  settings.SetPlayerName("Sara");
  settings.SetIsMusicOn(true);  // unchanged, still told
  settings.SetAvatarUrl("0");   // unchanged: saved, no callback
  settings.SetAvatarUrl("7");

  EXPECT_EQ(names, (std::vector<std::string>{"Sara"}));
  EXPECT_EQ(settings.PlayerNameRx.Value(), "Sara");
  EXPECT_EQ(music, (std::vector<bool>{true}));
  EXPECT_EQ(avatars, (std::vector<std::string>{"7"}));
  // Four setter calls give four writes, so the two calls with unchanged values were saved as well.
  EXPECT_EQ(WritesOf("SettingsData"), 4u);

  RestartGame();
  EXPECT_EQ(manager->SettingsData->PlayerName(), "Sara");
  EXPECT_EQ(manager->SettingsData->PlayerNameRx.Value(), "") << "reactive values start empty";
  // The stored setting is still on, but its reactive value has bool's default until a setter
  // assigns it in this run.
  EXPECT_FALSE(manager->SettingsData->IsMusicOnRx.Value());
}

TEST_F(CoreDataTest, UnlockingAnAvatarRaisesBothFlagsAndSavesOnce) {
  manager->SettingsData->AddUnlockedAvatar(5);
  manager->SettingsData->AddUnlockedAvatar(5);
  // Unlocking the same avatar again appends it again; code that reads this list must expect
  // repeats.
  EXPECT_EQ(manager->SettingsData->UnlockedAvatars(), (std::vector<int>{5, 5}));
  EXPECT_TRUE(manager->SettingsData->HasNewAvatarUnlockedPopup());
  EXPECT_TRUE(manager->SettingsData->HasNewAvatarUnlockedNotifBadge());
  EXPECT_EQ(manager->SettingsData->NewUnlockedAvatarId(), 5);
  // Two calls make two writes, although each call touches the list, the new avatar id and both
  // flags.
  EXPECT_EQ(WritesOf("SettingsData"), 2u);
}

TEST_F(CoreDataTest, DifficultyRecordIsMadeOncePerContext) {
  DDAData& dda = *manager->DDAData;
  DDAContextData& first = dda.GetDDaContextData(app::CoreLevelContext::Main);
  EXPECT_EQ(first.context, app::CoreLevelContext::Main);
  EXPECT_EQ(first.levelFirstLoseDate, -1);
  // This writes straight into the stored record through the reference and saves nothing by itself.
  first.loseCountInCurrentLevel = 3;
  // The second lookup finds the record by its context and returns the same object, so the only
  // write is the one from its creation.
  EXPECT_EQ(&dda.GetDDaContextData(app::CoreLevelContext::Main), &first);
  EXPECT_EQ(WritesOf("DDAData"), 1u);

  DDAContextData medal;
  medal.context = app::CoreLevelContext::MedalRace;
  // Both values are exact in binary, so they can be compared with == after the trip through text.
  medal.levelDDAPointsHistory = {0.5f, 1.25f};
  // No record has the MedalRace context yet, so the count goes from 1 to 2. The second save finds
  // that context and overwrites its record, so the count stays at 2. These saves also carry the
  // lose count of 3 set in place above.
  dda.SaveDDAData(medal);  // appended
  medal.levelRevenue = 9;
  dda.SaveDDAData(medal);  // replaces
  ASSERT_EQ(dda.GetDataModel().ddaData.size(), 2u);

  RestartGame();
  const auto& records = manager->DDAData->GetDataModel().ddaData;
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[0].loseCountInCurrentLevel, 3) << "changed in place, stored by the next save";
  EXPECT_EQ(records[1].levelRevenue, 9);
  EXPECT_EQ(records[1].levelDDAPointsHistory, (std::vector<float>{0.5f, 1.25f}));
}

TEST_F(CoreDataTest, LettersAreClaimedAndCleared) {
  manager->GameData->AddLetterClaimedId(3);
  manager->GameData->AddLetterClaimedId(3);
  EXPECT_EQ(manager->GameData->LetterClaimedIds(), (std::vector<int>{3, 3}));
  // No other save follows before the restart, so the clearing has to store itself for the list to
  // come back empty.
  manager->GameData->ClearLetterClaimedIds();
  RestartGame();
  EXPECT_TRUE(manager->GameData->LetterClaimedIds().empty());
}

}  // namespace
}  // namespace tilvane::storage
