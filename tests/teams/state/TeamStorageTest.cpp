// The player's private team record on the server and the player's public face (level, display name,
// avatar), against the embedded backend through the game's storage service and connection.
#include <gtest/gtest.h>

#include "../../server/ServerTestScope.h"
#include "app/config/BadWordsData.h"
#include "platform/core/Clock.h"
#include "platform/json/Json.h"
#include "platform/json/JsonUtility.h"
#include "storage/CoreGameData.h"
#include "storage/SettingsData.h"
#include "teams/filters/BadWordsFilterManager.h"
#include "teams/network/TeamRecords.h"
#include "teams/state/TeamConfig.h"
#include "teams/state/TeamStorageManager.h"
#include "teams/state/UserMetaDataManager.h"
#include "teams/state/UserMetaDataNetwork.h"

namespace tilvane::teams {
namespace {

using namespace std::chrono;

class TeamStorageTest : public server::testing::ServerTest {
 protected:
  TeamStorageTest() : scope(&run->container) {
    // A default record with donated lives in it can be told from an empty one, so the tests can
    // see that the defaults were really applied.
    config.defaultDonatedLivesOnGameStart = {DonatedLifeRecordData{2, {Donator{"a.png"}}}};
    config.localizedStringGuestUser.defaultValue = "Guest";
    words.domesticBadWords = {"dog"};
    player = NewUser("device-player");
    // The client and the session are in place before a test first resolves the storage or user
    // data services.
    run->Data().Client = run->client;
    run->Data().Session = player;
    scope.Bind<TeamConfig>().FromInstance(config);
    scope.Bind<app::BadWordsData>().FromInstance(words);
    scope.BindInterfacesAndSelfTo<BadWordsFilterManager>().AsSingle();
    scope.Bind<TeamStorageManager>().AsSingle();
    scope.Bind<IUserMetaDataNetwork>().To<UserMetaDataNetwork>().AsSingle();
    scope.Bind<UserMetaDataManager>().AsSingle();
    scope.Resolve<BadWordsFilterManager>().Initialize();
  }
  TeamStorageManager& Storage() { return scope.Resolve<TeamStorageManager>(); }
  // Reads the player's object straight from the backend, past the storage manager, so a test can
  // compare the server's copy with the one held in memory. Gives nullopt if there is no object.
  std::optional<std::string> Stored() {
    const auto object = backend->ReadObjectAsServer(TeamStorageManager::Collection, TeamStorageManager::Key, player.UserId);
    if (!object) return std::nullopt;
    return object->Value;
  }
  // Fetching finishes over later frames, so this drives the harness until the flag is up or the
  // limit of 200 is reached. A failed ASSERT here returns from this helper only, and the calling
  // test goes on.
  void Fetch() {
    Storage().FetchTeamData();
    harness.RunUntil([&] { return Storage().HasFetchedTeamData(); }, 200);
    ASSERT_TRUE(Storage().HasFetchedTeamData());
  }

  TeamConfig config;
  app::BadWordsData words;
  backend::Session player;
  di::DiContainer scope;
};

TEST_F(TeamStorageTest, APlayerWithoutARecordGetsTheDefaultOneFiveMonthsBack) {
  // Local 2026-07-31 10:00 at +03:30 is 06:30 UTC; five months back, February has no 31st.
  core::ManualClock clock(sys_days(2026y / July / 31) + 6h + 30min, hours(3) + minutes(30), "Asia/Tehran");
  // Installed for the rest of the test. The clock is declared first and therefore outlives its
  // installation.
  core::ScopedClock installed(clock);
  player = NewUser("device-at-the-clock");  // a session of the clock's time
  run->Data().Session = player;
  Fetch();
  const TeamGeneralServerData& record = Storage().GetTeamGeneralServerData();
  // The month is stepped back in local time and the day cut to the last one of February 2026, the
  // 28th. The local hour stays 10:00, so the stored value is 06:30 UTC in whole Unix seconds.
  EXPECT_EQ(record.lastRequestTime, (sys_days(2026y / February / 28) + 6h + 30min).time_since_epoch() / 1s);
  EXPECT_EQ(record.donatedLives, config.defaultDonatedLivesOnGameStart);
  EXPECT_TRUE(record.reportedTeams.empty());
  ASSERT_TRUE(Stored());
  EXPECT_EQ(*Stored(), TeamStorageManager::ToText(record)) << "created on the server too";
  EXPECT_EQ(Stored()->find("{\"lastRequestTime\":"), 0u) << "keys in declared order";
}

TEST_F(TeamStorageTest, AWrittenRecordIsReadBackAndARefusedWriteKeepsTheOldOne) {
  Fetch();
  TeamGeneralServerData record;
  record.lastRequestTime = 1800000000;
  record.donatedLives = {DonatedLifeRecordData{3, {Donator{"x"}, Donator{"y"}}}};
  record.reportedTeams = {"t-1"};
  std::vector<std::string> outcomes;
  Storage().WriteTeamData(record, [&] { outcomes.push_back("ok"); }, [&] { outcomes.push_back("fail"); });
  harness.RunUntil([&] { return !outcomes.empty(); }, 200);
  EXPECT_EQ(outcomes, std::vector<std::string>{"ok"});
  EXPECT_EQ(Storage().GetTeamGeneralServerData(), record);

  TeamGeneralServerData other = record;
  other.reportedTeams.push_back("t-2");
  // With saving locked, the write ends in the failure callback. The record in memory must stay the
  // earlier one, so a record is taken over only after the server has accepted it.
  run->Data().LockSavingToServer();
  Storage().WriteTeamData(other, [&] { outcomes.push_back("ok"); }, [&] { outcomes.push_back("fail"); });
  harness.RunUntil([&] { return outcomes.size() == 2; }, 200);
  run->Data().UnlockSavingToServer();
  EXPECT_EQ(outcomes, (std::vector<std::string>{"ok", "fail"}));
  EXPECT_EQ(Storage().GetTeamGeneralServerData(), record) << "the refused record is not taken";

  // The getter returns a reference, so this blanks the record in memory. If the old values are
  // back after the next fetch, they can only have come from the server.
  Storage().GetTeamGeneralServerData() = TeamGeneralServerData{};
  Fetch();
  EXPECT_EQ(Storage().GetTeamGeneralServerData(), record) << "the server's copy";
}

TEST_F(TeamStorageTest, ARecordThatCannotBeReadIsTheDefaultAndTheServersCopyStays) {
  // All three are valid JSON of the wrong shape: text where a number belongs, an array in place of
  // the record, and an object where a list belongs.
  for (const char* stored : {"{\"lastRequestTime\":\"soon\"}", "[1,2]", "{\"donatedLives\":{}}"}) {
    SCOPED_TRACE(stored);
    backend->WriteObjectAsServer({TeamStorageManager::Collection, TeamStorageManager::Key, player.UserId, stored, "", 1,
                                  1, 0, 0});
    Fetch();
    EXPECT_EQ(Storage().GetTeamGeneralServerData().donatedLives, config.defaultDonatedLivesOnGameStart);
    // Gives a late write time to land before the server's text is checked. A missing record is
    // created on the server, but an unreadable one must not be overwritten with the defaults.
    harness.RunFrames(20);
    EXPECT_EQ(Stored(), std::string(stored));
  }
}

TEST_F(TeamStorageTest, AReportedTeamIsKeptOnlyOnceTheRecordIsThere) {
  TeamStorageManager& storage = Storage();
  // Before the first fetch the report is dropped, not queued: after the fetch the list holds only
  // "t-9".
  storage.AddBannedTeam("early");
  EXPECT_TRUE(storage.GetTeamGeneralServerData().reportedTeams.empty());
  Fetch();
  storage.AddBannedTeam("t-9");
  EXPECT_EQ(storage.GetTeamGeneralServerData().reportedTeams, std::vector<std::string>{"t-9"});
  EXPECT_EQ(Stored()->find("t-9"), std::string::npos) << "the server's copy changes with the next write";
}

TEST_F(TeamStorageTest, DisplayTextForOtherPlayers) {
  UserMetaDataManager& meta = scope.Resolve<UserMetaDataManager>();
  // Levels start at 1, so zero and negative values show a dash in place of a number.
  for (const auto& [level, shown] : {std::pair{0, "-"}, {-2, "-"}, {1, "1"}, {7, "7"}}) {
    UserMetaData data;
    data.level = level;
    EXPECT_EQ(UserMetaDataManager::GetLevelFromMetaData(data), shown) << level;
  }
  // An empty name becomes the guest text from the config, and other names pass through the word
  // filter.
  EXPECT_EQ(meta.GetNickName(""), "Guest");
  EXPECT_EQ(meta.GetNickName("hot dog"), "hot ***");
}

TEST_F(TeamStorageTest, TheLevelAndNameReachTheAccountOnceConnected) {
  // Set before Initialize, so the first exchange with the account already carries this name and
  // avatar.
  run->Prefs().SettingsData->SetPlayerName("Nima");
  run->Prefs().SettingsData->SetAvatarUrl("avatar-3");
  UserMetaDataManager& meta = scope.Resolve<UserMetaDataManager>();
  meta.Initialize();
  harness.RunFrames(20);
  backend::User user = backend->ReadUserAsServer(player.UserId);
  EXPECT_EQ(user.DisplayName, "Nima");
  EXPECT_EQ(user.AvatarUrl, "avatar-3");
  EXPECT_EQ(json::GetInt(*json::Parse(user.Metadata), "level"), 0) << "the level is sent only when it changes";

  const auto session = run->Data().Session;
  // The level changes while there is no session, so it cannot be sent at once. It must wait until
  // a session is back, and nothing changes the level again to trigger the sending.
  run->Data().Session.reset();
  run->Prefs().CoreGameData->SetCurrentLevel(41);
  harness.RunFor(1.0);
  EXPECT_EQ(json::GetInt(*json::Parse(backend->ReadUserAsServer(player.UserId).Metadata), "level"), 0) << "offline";
  run->Data().Session = session;
  // The longer run leaves time for the waiting level to go out after the session has returned.
  harness.RunFor(5.0);
  EXPECT_EQ(json::GetInt(*json::Parse(backend->ReadUserAsServer(player.UserId).Metadata), "level"), 41);

  // A later change of name updates the display name alone. The avatar and the account's user name,
  // which is separate from the display name, must survive the update.
  run->Prefs().SettingsData->SetPlayerName("Sara");
  harness.RunFrames(20);
  user = backend->ReadUserAsServer(player.UserId);
  EXPECT_EQ(user.DisplayName, "Sara");
  EXPECT_EQ(user.AvatarUrl, "avatar-3") << "only the display name changes";
  EXPECT_EQ(user.Username, player.Username);
  // Ends what Initialize began while the harness and the backend still exist.
  meta.Dispose();
}

}  // namespace
}  // namespace tilvane::teams
