// Whether the player's current main level has a mini-game level waiting: placed by the ranges, content
// downloaded, not yet won or skipped.
#include "level_scene/MiniGameManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analytics/EventEmitterFamilies.h"
#include "analytics/IMiniGameEvenEmitter.h"
#include "app/audio/MetaSfxManager.h"
#include "app/config/RequiredRemoteContentConfig.h"
#include "app/config/SecurityConfig.h"
#include "app/services/AsyncManager.h"
#include "app/services/CoreMetaData.h"
#include "app/services/ProjectData.h"
#include "app/states/CoreGameState.h"
#include "app/states/FashionGameState.h"
#include "app/states/GameStateManager.h"
#include "app/states/MapState.h"
#include "app/states/MiniGameState.h"
#include "economy/shop/IMiniGameLevelRewards.h"
#include "live_events/FashionGameManager.h"
#include "platform/async/Scheduler.h"
#include "platform/core/Time.h"
#include "platform/di/DiContainer.h"
#include "server/IMiniGameNextLevel.h"
#include "server/MiniGameRemoteContentProvider.h"
#include "server/RemoteContentDownloadManager.h"
#include "server/RemoteContentManager.h"
#include "storage/CoreGameData.h"
#include "storage/MiniGameData.h"
#include "storage/PlayerPrefsManager.h"
#include "support/Harness.h"
#include "support/ReadyContentAdapter.h"
#include "support/TestSecurity.h"
#include "ui/kit/UIEventManager.h"

namespace tilvane::level {
namespace {

// Gives the content provider an empty optional for the next level, so no index chosen by a server
// enters these tests.
class NoNextLevel final : public server::IMiniGameNextLevel {
 public:
  std::optional<int> GetNextLevelIndex() override { return std::nullopt; }
};

// What analytics, the wallet and the game's state changes were told, in order.
struct Journal {
  // One list shared by both recorders, so a test can check that a win is reported before it is
  // paid, and not just that both happened.
  std::vector<std::string> entries;
};

// An empty level becomes "none", so a report sent without a level can't be mistaken for one about
// level 0.
std::string Number(std::optional<int> value) { return value ? std::to_string(*value) : "none"; }

class RecordingAnalytics final : public analytics::IMiniGameEvenEmitter {
 public:
  explicit RecordingAnalytics(Journal& journal) : _journal(journal) {}
  void OnLoadMatch(int loseCount, std::optional<int> level) override {
    _journal.entries.push_back("load: losses " + std::to_string(loseCount) + ", level " + Number(level));
  }
  void OnWinLevel(bool isSkipped, int retryCount, std::optional<int> level) override {
    // A skip and a win arrive through this same call and differ only in the first word, so an
    // expected "skip: retries 2, level 5" checks the isSkipped flag as well.
    _journal.entries.push_back(std::string(isSkipped ? "skip" : "win") + ": retries " + std::to_string(retryCount) +
                               ", level " + Number(level));
  }
  void OnLoseLevel(int retryCount, std::optional<int> level) override {
    _journal.entries.push_back("lose: retries " + std::to_string(retryCount) + ", level " + Number(level));
  }

 private:
  Journal& _journal;
};

class RecordingWallet final : public economy::IMiniGameLevelRewards {
 public:
  explicit RecordingWallet(Journal& journal) : _journal(journal) {}
  void GrantMiniGameLevelRewards(const std::vector<app::ShopItem>& rewards) override {
    // Writes the resource's number, an "x" and the count in the order the rewards come, so a
    // changed order fails the comparison too. An empty list leaves just "granted".
    std::string entry = "granted";
    for (const app::ShopItem& item : rewards)
      entry += " " + std::to_string(static_cast<int>(item.ResourceType)) + "x" + std::to_string(item.Count);
    _journal.entries.push_back(entry);
  }

 private:
  Journal& _journal;
};

class QuietSfx final : public app::MetaSfxManager {
 public:
  // An empty Inject declared here hides any inherited one, so injecting through this type pulls in
  // no dependencies that the fixture would have to bind.
  void Inject(di::Injector&) {}
  void StopAll() override {}
};

class QuietOverlay final : public ui::UIEventManager {
 public:
  void Inject(di::Injector&) {}
  void StartLoading(bool, bool, float, bool, bool) override {}
  void FinishLoading(bool) override {}
};

class NoScreens final : public di::IFactory<app::SceneLoadingController*, app::GameScene> {
 public:
  // Null for every scene: state changes in these tests run without a loading controller.
  app::SceneLoadingController* Create(app::GameScene) override { return nullptr; }
};

class MiniGameManagerTest : public ::testing::Test {
 protected:
  MiniGameManagerTest() {
    // The main scheduler is shared by the whole process, so anything an earlier test left in it is
    // cleared before this fixture builds its services.
    async::Scheduler::Main().Reset();
    prefs = std::make_unique<storage::PlayerPrefsManager>(security, nullptr);
    app::MiniGameConfigByCohort cohort;
    // A range reads as first main level, last main level and step. {5, 15, 5} places mini-games at
    // 5, 10 and 15, and {30, 36, 3} at 30, 33 and 36. Indices run on across the ranges, so main
    // level 10 gives index 1 and main level 33 gives index 4.
    cohort.ranges = {{5, 15, 5}, {30, 36, 3}};
    // Six levels, one for each place in the ranges. Their own rewards start empty; a test that
    // needs some fills them in.
    for (int i = 0; i < 6; ++i) cohort.levels.push_back({"minigame/level_" + std::to_string(i + 1), {}});
    config.configs = {cohort};
    container.Bind<app::MiniGameConfig>().FromInstance(config);
    container.Bind<storage::PlayerPrefsManager>().FromInstance(*prefs);
    container.Bind<server::RemoteContentManager>().FromInstance(remote);
    container.Bind<MiniGameManager>().AsSingle();
  }
  ~MiniGameManagerTest() override {
    // The remote manager is disposed while its adapter, downloads and provider are still alive,
    // and the shared clock and scheduler are reset after it so that nothing carries over to the
    // next test.
    remote.Dispose();
    core::Time::Reset();
    async::Scheduler::Main().Reset();
  }
  MiniGameManager& Manager() { return container.Resolve<MiniGameManager>(); }
  // Hands over the entries and leaves the journal empty, so a second call shows only what was
  // recorded since the first.
  std::vector<std::string> Take() { return std::exchange(journal.entries, {}); }
  // The analytics services, the wallet, the fashion game and the game's states, as the application has them.
  app::GameStateManager& WithTheGame() {
    // The fixed time step is global too. Starting from a reset clock keeps the step checks
    // independent of the tests that ran before.
    core::Time::Reset();
    analytics::BindEventEmitterFamilies(container);
    container.Bind<analytics::IMiniGameEvenEmitter>().FromInstance(analyticsRecorder);
    container.Bind<economy::IMiniGameLevelRewards>().FromInstance(wallet);
    container.Bind<live_events::FashionGameManager>().FromInstance(fashion);
    container.Bind<app::CoreMetaData>().AsSingle();
    container.Bind<app::ProjectData>().AsSingle();
    container.Bind<app::MetaSfxManager>().To<QuietSfx>().AsSingle();
    container.Bind<ui::UIEventManager>().To<QuietOverlay>().AsSingle();
    container.BindFactory<app::SceneLoadingController::Factory>().FromRecipe(
        [](di::DiContainer&) { return std::make_unique<NoScreens>(); });
    // Bound under the class and its interface as one single, so whoever asks for either gets the
    // object whose CurrentState the tests read.
    container.Bind<app::GameStateManager, app::IGameStateManager>().AsSingle();
    container.Bind<app::MapState>().AsSingle();
    container.Bind<app::CoreGameState>().AsSingle();
    container.Bind<app::FashionGameState>().AsSingle();
    container.Bind<app::MiniGameState>().AsSingle();
    // Resolved only after every binding above is in place, because building the state manager may
    // ask the container for any of them.
    app::GameStateManager& states = container.Resolve<app::GameStateManager>();
    states.Initialize();
    return states;
  }
  // Writes the saved level directly. Tests move the player after the manager has been resolved, so
  // the manager has to read the level anew for each question.
  void AtMainLevel(int level) { prefs->CoreGameData->SetCurrentLevel(level); }

  tilvane::testing::Harness harness;
  // Members are built in this order and destroyed in reverse. The journal comes before the
  // recorders that refer to it, and the adapter, downloads and provider come before the remote
  // manager that takes them.
  Journal journal;
  RecordingAnalytics analyticsRecorder{journal};
  RecordingWallet wallet{journal};
  live_events::FashionGameManager fashion;
  app::SecurityConfig security = tilvane::testing::TestSecurity();
  std::unique_ptr<storage::PlayerPrefsManager> prefs;
  app::MiniGameConfig config;
  tilvane::testing::ReadyContentAdapter bundles;
  app::AsyncManager async;
  server::RemoteContentDownloadManager downloads{&bundles, nullptr, async};
  NoNextLevel noNext;
  app::RequiredRemoteContentConfig required;
  server::MiniGameRemoteContentProvider provider{noNext, required};
  server::RemoteContentManager remote{bundles, downloads, {&provider}};
  // Declared last so that it is destroyed first: the singles it owns go while the instances bound
  // from this fixture still exist.
  di::DiContainer container;
};

TEST_F(MiniGameManagerTest, AMiniGameLevelWaitsOnlyWithItsContentAndUntilItIsSkipped) {
  AtMainLevel(10);
  // Main level 10 is placed by the first range, so only the missing content can make this false.
  EXPECT_FALSE(Manager().HasMiniGameLevel()) << "the remote content has not started";
  remote.Initialize();
  harness.RunFrames(5);
  EXPECT_TRUE(Manager().HasMiniGameLevel());
  EXPECT_EQ(Manager().GetCurrentLevelIndex(), 1);

  AtMainLevel(12);
  EXPECT_FALSE(Manager().HasMiniGameLevel());
  // Main level 12 lies between two places, and the next one is 15, which has index 2.
  EXPECT_EQ(Manager().GetNextLevelIndex(), 2);
  EXPECT_FALSE(Manager().SkipCurrentLevel()) << "nothing to skip at this main level";

  AtMainLevel(15);
  // A count other than zero, so the check after the skip shows that skipping clears it.
  prefs->MiniGameData->SetLoseCountInLevel(3);
  EXPECT_TRUE(Manager().SkipCurrentLevel());
  EXPECT_FALSE(Manager().HasMiniGameLevel()) << "skipped for this main level";
  EXPECT_EQ(prefs->MiniGameData->LoseCountInLevel(), 0);
  AtMainLevel(30);
  EXPECT_TRUE(Manager().HasMiniGameLevel()) << "the next main level has its own";
  // A win is remembered as the main level it was won at. Writing 30 while the player is at 30
  // therefore marks the waiting level as done.
  prefs->MiniGameData->SetLastDoneMiniGameCoreGameLevel(30);
  EXPECT_TRUE(Manager().IsMiniGameLevelDone());
  EXPECT_FALSE(Manager().HasMiniGameLevel()) << "won for this main level";
}

TEST_F(MiniGameManagerTest, ALevelIsPlayedInItsOwnStateAndItsWinPaysOnceAndIsReported) {
  app::GameStateManager& states = WithTheGame();
  fashion.liveEventClientData.isActive = true;
  config.configs[0].defaultRewards = {{app::ResourceType::Coin, 10}, {app::ResourceType::Cash, 2}, {app::ResourceType::Life, 1}};
  // These belong to index 1, the level placed at main level 10. Coin is also among the defaults
  // and Star is not, so the payment below covers both an overridden and an added reward.
  config.configs[0].levels[1].rewards = {{app::ResourceType::Coin, 30}, {app::ResourceType::Star, 2}};
  int wins = 0;
  Manager().OnWin.Add([&] { ++wins; });
  Manager().Initialize();
  EXPECT_EQ(core::Time::FixedDeltaTime(), MiniGameManager::DefaultFixedDeltaTime);
  remote.Initialize();
  harness.RunFrames(5);
  AtMainLevel(10);
  // Loading treats the two counters differently: the losses are kept and reported as 2, while the
  // 4 retries are cleared to 0.
  prefs->MiniGameData->SetLoseCountInLevel(2);
  prefs->MiniGameData->SetRetryCountInLevel(4);

  ASSERT_TRUE(Manager().LoadCurrentLevel());
  EXPECT_EQ(states.CurrentState().Value(), app::GameState::MiniGame);
  EXPECT_EQ(core::Time::FixedDeltaTime(), MiniGameManager::MiniGameFixedDeltaTime);
  EXPECT_EQ(prefs->MiniGameData->RetryCountInLevel(), 0);
  prefs->MiniGameData->SetRetryCountInLevel(1);  // the puzzle's lose popup retried once
  Manager().LoseCurrentLevel();
  EXPECT_EQ(prefs->MiniGameData->LoseCountInLevel(), 3);

  EXPECT_TRUE(Manager().WinCurrentLevel());
  // Resource types are turned into numbers the way the recording wallet does it, so the expected
  // text doesn't depend on the enum's values.
  const auto coin = std::to_string(static_cast<int>(app::ResourceType::Coin));
  const auto cash = std::to_string(static_cast<int>(app::ResourceType::Cash));
  const auto life = std::to_string(static_cast<int>(app::ResourceType::Life));
  const auto star = std::to_string(static_cast<int>(app::ResourceType::Star));
  // The level is reported from one, so index 1 reads "level 2". The win still carries 1 retry, so
  // it is reported before the counters are cleared. In the payment the level's 30 coins replace
  // the default 10, cash and life come from the defaults, and the star follows them with a count
  // of 1.
  EXPECT_EQ(Take(), (std::vector<std::string>{"load: losses 2, level 2", "lose: retries 1, level 2",
                                              "win: retries 1, level 2",
                                              "granted " + coin + "x30 " + cash + "x2 " + life + "x1 " + star + "x1"}));
  EXPECT_EQ(wins, 1);
  // The main level 10 is stored here, not the mini-game index 1.
  EXPECT_EQ(prefs->MiniGameData->LastDoneMiniGameCoreGameLevel(), 10);
  EXPECT_EQ(prefs->MiniGameData->LoseCountInLevel(), 0);
  EXPECT_EQ(prefs->MiniGameData->RetryCountInLevel(), 0);
  EXPECT_EQ(states.CurrentState().Value(), app::GameState::MiniGame) << "the win popup leaves the puzzle";

  EXPECT_FALSE(Manager().WinCurrentLevel()) << "won already for this main level";
  EXPECT_FALSE(Manager().LoadCurrentLevel());
  EXPECT_EQ(wins, 1);
  EXPECT_EQ(Take(), std::vector<std::string>{}) << "nothing paid or reported twice";
  // After the refused win and the refused load the player is on the map with the default time
  // step, not left in the puzzle.
  EXPECT_EQ(states.CurrentState().Value(), app::GameState::Map);
  EXPECT_EQ(core::Time::FixedDeltaTime(), MiniGameManager::DefaultFixedDeltaTime);
}

TEST_F(MiniGameManagerTest, ASkipFromThePuzzleIsReportedAsASkippedWinAndLeavesForTheMap) {
  app::GameStateManager& states = WithTheGame();
  int skips = 0;
  Manager().OnSkip.Add([&] { ++skips; });
  remote.Initialize();
  harness.RunFrames(5);
  AtMainLevel(33);
  ASSERT_TRUE(Manager().LoadCurrentLevel());
  prefs->MiniGameData->SetRetryCountInLevel(2);
  EXPECT_TRUE(Manager().SkipCurrentLevel());
  // Main level 33 has index 4, reported as level 5. No "granted" line follows, so a skip pays
  // nothing.
  EXPECT_EQ(Take(), (std::vector<std::string>{"load: losses 0, level 5", "skip: retries 2, level 5"}));
  EXPECT_EQ(skips, 1);
  EXPECT_EQ(states.CurrentState().Value(), app::GameState::Map);
  EXPECT_EQ(fashion.ShouldGiveCash(), false);
  EXPECT_FALSE(Manager().HasMiniGameLevel());
}

TEST_F(MiniGameManagerTest, ContentDownloadIsAnnouncedOnlyForTheMiniGamesProvider) {
  int announced = 0;
  Manager().Initialize();
  Manager().OnContentDownload.Add([&] { ++announced; });
  // The event carries the type of the provider that finished. The type int stands for any other
  // provider and must not raise the count.
  remote.OnDownloadFinished.Invoke(std::type_index(typeid(server::MiniGameRemoteContentProvider)));
  remote.OnDownloadFinished.Invoke(std::type_index(typeid(int)));
  EXPECT_EQ(announced, 1);
  Manager().Dispose();
  // The same event after Dispose leaves the count at 1, so the manager must have stopped listening
  // by then.
  remote.OnDownloadFinished.Invoke(std::type_index(typeid(server::MiniGameRemoteContentProvider)));
  EXPECT_EQ(announced, 1);
}

}  // namespace
}  // namespace tilvane::level
