// The live general configuration as a run reads it from the embedded backend's storage.
#include "server/LiveGeneralConfigManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ServerTestScope.h"
#include "app/services/CoroutineHandler.h"
#include "app/services/IUpdateDataStore.h"
#include "app/services/ProjectData.h"
#include "app/services/UpdateManager.h"
#include "level_scene/flow/BackendCohortConfig.h"
#include "platform/engine/GameObject.h"
#include "server/LiveEventConfigReceivers.h"
#include "server/PellionInfoConfig.h"
#include "server/RemoteConfigSelectionManager.h"
#include "storage/MonetizationEventsData.h"
#include "storage/ProgressionEventsData.h"
#include "storage/RecordJson.h"
#include "storage/SeasonPassData.h"

namespace tilvane::server::testing {
namespace {

// Reports version 0 throughout and drops what is written, so no stored update state takes part in
// these tests.
struct NullUpdateStore final : app::IUpdateDataStore {
  int NewestVersionCode() const override { return 0; }
  int PromptLastSupportedVersionCode() const override { return 0; }
  int LastInstalledVersionCode() const override { return 0; }
  void SetLastInstalledVersionCode(int) override {}
  void StoreUpdateData(const storage::UpdateData&) override {}
};

// The prompt's availability is scripted; each prompt shown is counted.
struct ScriptedUpdateManager final : app::UpdateManager {
  bool IsSplashUpdatePromptAvailable(int newestVersion, int lastSupportedVersion) const override {
    asked.push_back({newestVersion, lastSupportedVersion});
    return promptAvailable;
  }
  void ShowUpdatePrompt(std::function<void()>, std::function<void()>) override { ++promptsShown; }
  bool promptAvailable = false;
  // Mutable because the question arrives through a const method. Each pair holds the newest
  // version first, then the last supported one.
  mutable std::vector<std::pair<int, int>> asked;
  int promptsShown = 0;
};

// A schedule block in the document's form.
std::string Block(int start, int end, int number = 1) {
  // The number, start and end go in unquoted, as JSON integers. A start of 0 stands for a block
  // without a schedule.
  return R"({"number":)" + std::to_string(number) + R"(,"isLive":true,"startTime":)" + std::to_string(start) +
         R"(,"endTime":)" + std::to_string(end) + "}";
}

class LiveGeneralConfigManagerTest : public ServerTest {
 protected:
  // The market decides which document is read, here general_Myket, so it is set before a test can
  // build the manager.
  LiveGeneralConfigManagerTest() { build.market = app::Market::Myket; }

  // Builds the manager in the current run, connected as a fresh user, and starts the fetch.
  LiveGeneralConfigManager& Start() {
    auto& c = run->container;
    // Call this once per run: the bindings go into the current run's container, and after
    // Restart() the component must be created and bound anew.
    coroutines = &engine::GameObject::Create("Coroutines").AddComponent<app::CoroutineHandler>();
    c.Bind<app::CoroutineHandler>().FromInstance(*coroutines);
    c.Bind<app::ProjectData>().FromInstance(project);
    c.Bind<app::IUpdateDataStore>().FromInstance(updateStore);
    c.Bind<app::UpdateManager>().To<ScriptedUpdateManager>().AsSingle();
    c.Bind<RemoteConfigSelectionManager>().AsSingle();
    c.Bind<LiveEventConfigReceivers>().AsSingle();
    c.Bind<LiveGeneralConfigManager>().AsSingle();
    run->Data().Client = run->client;
    run->Data().Session = NewUser("live-config-reader");
    auto& manager = run->Get<LiveGeneralConfigManager>();
    // Both lists grow together, so the flag at an index belongs to the configuration at the same
    // index. The handler is added before Initialize() starts the fetch.
    manager.OnBackendConfigsReceived.Add([this](const PellionInfoConfig& config, bool fromBackend) {
      received.push_back(config);
      fromBackendFlags.push_back(fromBackend);
    });
    manager.Initialize();
    return manager;
  }
  // The cast holds because Start() binds ScriptedUpdateManager as the single UpdateManager, so
  // call this only after Start().
  ScriptedUpdateManager& Updates() { return static_cast<ScriptedUpdateManager&>(run->Get<app::UpdateManager>()); }
  LiveEventConfigReceivers& Events() { return run->Get<LiveEventConfigReceivers>(); }
  // Looked up through the current run on each call; a reference kept from before Restart() would
  // belong to the earlier run.
  storage::NetworkData& Network() { return *run->Prefs().NetworkData; }

  app::ProjectData project;
  NullUpdateStore updateStore;
  app::CoroutineHandler* coroutines = nullptr;
  // Restart() does not empty this list. A loop over several runs must clear it, or waiting for a
  // first entry would end at once on the previous run's.
  std::vector<PellionInfoConfig> received;
  std::vector<bool> fromBackendFlags;
};

TEST_F(LiveGeneralConfigManagerTest, TheMarketsDocumentIsKeptAndEachEventTakesItsBlockInTheTablesOrder) {
  // A decoy for the other market: had the wrong document been read, the lucky bet number would be
  // 99 and not 3.
  backend->SeedServerObject("config", "general_GooglePlay", R"({"luckyBetData":)" + Block(5, 6, 99) + "}");
  backend->SeedServerObject("config", "general_Myket",
                            R"({"shopConfig":{"isShopDeactivated":true,"targetVersion":[-1]},
      "seasonPassServerData":{"number":4,"startTime":100,"endTime":200,"discountHourDuration":3,
                              "cohortIndices":[{"cohort":"B","stepListIndex":2}]},
      "catServerData":)" + Block(0, 500, 8) + R"(,
      "luckyBetData":)" + Block(100, 900, 3) + R"(,
      "spaceRace":)" + Block(10, 20, 5) + R"(,
      "teamsTournament":{"startTime":1,"endTime":2,"size":30}})");
  // The cat event already holds a schedule of an earlier run.
  live_events::LiveEventServerData earlierCat;
  earlierCat.number = 7;
  earlierCat.startTime = 50;
  earlierCat.endTime = 60;
  // Stored before Start(), so the manager meets it when the document arrives. The cat block there
  // starts at 0 and must not replace number 7 with 8.
  run->Prefs().ProgressionEventsData->SetCatLiveEventServerData(earlierCat);

  LiveGeneralConfigManager& manager = Start();
  EXPECT_EQ(manager.GetGeneralConfigKey(), "general_Myket");
  std::vector<std::string> order;
  // Start() only begins the fetch; the answer comes while frames run, so handlers added here still
  // see each event.
  Events().seasonPass.OnReinitialize.Add([&](const auto&) { order.push_back("season pass"); });
  Events().cat.OnReinitialize.Add([&](const auto&) { order.push_back("cat"); });
  Events().luckyBet.OnReinitialize.Add([&](const auto&) { order.push_back("lucky bet"); });
  Events().teamsTournament.OnReinitialize.Add([&](const auto&) { order.push_back("teams tournament"); });
  Events().spaceRace.OnReinitialize.Add([&](const auto&) { order.push_back("space race"); });
  ASSERT_TRUE(harness.RunUntil([&] { return !received.empty(); }, 300));

  // The document lists spaceRace before teamsTournament, but the tournament is announced first, so
  // the order does not come from the document. The cat is missing because its block was passed
  // over.
  EXPECT_EQ(order, (std::vector<std::string>{"season pass", "lucky bet", "teams tournament", "space race"}));
  EXPECT_EQ(run->Prefs().SeasonPassData->LiveEventServerData().number, 4);
  EXPECT_EQ(run->Prefs().SeasonPassData->DiscountHourDuration(), 3);
  EXPECT_EQ(run->Prefs().MonetizationEventsData->LuckyBetLiveEventServerData().number, 3);
  EXPECT_EQ(run->Prefs().ProgressionEventsData->CatLiveEventServerData(), earlierCat) << "a block without a start";
  EXPECT_EQ(Events().spaceRace.StoredBlock()->number, 5);

  ASSERT_EQ(received.size(), 1u);
  EXPECT_TRUE(fromBackendFlags.at(0));
  // The configuration is kept twice, in the run's data and in the stored network data, and both
  // copies are checked.
  ASSERT_TRUE(run->Data().BackendGeneralConfigData.has_value());
  EXPECT_TRUE(run->Data().BackendGeneralConfigData->shopConfig.isShopDeactivated);
  ASSERT_NE(Network().BackendGeneralConfigData<PellionInfoConfig>(), nullptr);
  EXPECT_EQ(Network().BackendGeneralConfigData<PellionInfoConfig>()->luckyBetData.number, 3);
  EXPECT_TRUE(run->Get<RemoteConfigSelectionManager>().HasReceivedConfigs());
}

TEST_F(LiveGeneralConfigManagerTest, AnAbsentDocumentClearsTheKeptConfigurationAndAnnouncesNothing) {
  PellionInfoConfig earlier;
  earlier.luckyBetData.number = 2;
  // A configuration from an earlier fetch is in place, so the null found at the end shows that it
  // was cleared and not merely never set.
  Network().SetBackendGeneralConfigData(std::optional(earlier));
  backend->SeedServerObject("config", "level_cohorts", R"({"levelConfigs":[{"levelNumber":12,"moves":30}]})");
  Start();
  // With no general document there is no announcement to wait for, so the arrival of the cohort
  // configuration marks the fetch's progress. The 30 frames after it give a wrong announcement
  // time to show up.
  ASSERT_TRUE(harness.RunUntil([&] { return Network().BackendCohortConfigData<level::BackendCohortConfigData>(); }, 300));
  harness.RunFrames(30);

  EXPECT_EQ(Network().BackendGeneralConfigData<PellionInfoConfig>(), nullptr);
  EXPECT_FALSE(run->Data().BackendGeneralConfigData.has_value());
  EXPECT_TRUE(received.empty());
  const auto* cohorts = Network().BackendCohortConfigData<level::BackendCohortConfigData>();
  ASSERT_EQ(cohorts->levelConfigs.size(), 1u);
  EXPECT_EQ(cohorts->levelConfigs[0].moves, 30) << "the level scene reads the stored cohort configuration";
}

TEST_F(LiveGeneralConfigManagerTest, ADocumentThatDoesNotReadKeepsThePreviousConfigurationAndAnnouncesNothing) {
  // Each document is valid JSON with one value of the wrong kind: a text for a start time, and a
  // text where a list of versions belongs.
  const char* const documents[] = {
      R"({"luckyBetData":{"startTime":"soon","endTime":900}})",
      R"({"shopConfig":{"targetVersion":"all"}})",
  };
  for (const char* document : documents) {
    Restart();
    received.clear();
    PellionInfoConfig earlier;
    earlier.luckyBetData.number = 2;
    Network().SetBackendGeneralConfigData(std::optional(earlier));
    backend->SeedServerObject("config", "general_Myket", document);
    backend->SeedServerObject("config", "level_cohorts", R"({"levelConfigs":[]})");
    Start();
    ASSERT_TRUE(harness.RunUntil([&] { return Network().BackendCohortConfigData<level::BackendCohortConfigData>(); }, 300));
    harness.RunFrames(30);

    ASSERT_NE(Network().BackendGeneralConfigData<PellionInfoConfig>(), nullptr) << document;
    EXPECT_EQ(Network().BackendGeneralConfigData<PellionInfoConfig>()->luckyBetData.number, 2) << document;
    // The first document has a readable endTime of 900 beside the bad startTime. The stored 0
    // shows that a document is taken whole or not at all.
    EXPECT_EQ(run->Prefs().MonetizationEventsData->LuckyBetLiveEventServerData().endTime, 0) << document;
    EXPECT_TRUE(received.empty()) << document;
  }
}

TEST_F(LiveGeneralConfigManagerTest, TheUpdatePromptIsOfferedOnlyWhenTheSplashFoundNoConfiguration) {
  struct Case {
    bool splashFoundNone;
    bool available;
    int expectedPrompts;
  };
  // Only the first case meets both conditions. The second shows that the manager obeys the
  // availability answer, the third that an available prompt is held back when the splash did find
  // a configuration.
  const Case cases[] = {{true, true, 1}, {true, false, 0}, {false, true, 0}};
  for (const Case& c : cases) {
    Restart();
    received.clear();
    backend->SeedServerObject("config", "general_Myket",
                              R"({"updateData":{"promptLastVersionCode":9,"promptLastSupportedVersionCode":4}})");
    project.IsUpdatePromptEncounteredNull = c.splashFoundNone;
    Start();
    // The scripted manager is bound in Start(), so its answer can only be set afterwards, and it
    // must be set before frames run and the document arrives.
    Updates().promptAvailable = c.available;
    ASSERT_TRUE(harness.RunUntil([&] { return !received.empty(); }, 300));
    EXPECT_EQ(Updates().promptsShown, c.expectedPrompts) << c.splashFoundNone << c.available;
    if (c.splashFoundNone) {
      // The document's two version codes reach the question unchanged and in this order, and it is
      // asked exactly once.
      EXPECT_EQ(Updates().asked, (std::vector<std::pair<int, int>>{{9, 4}}));
    }
  }
}

TEST(UpdateDataTest, TheDescriptionIsTheLanguagesEntryElseTheFirstElseThePlainText) {
  storage::UpdateData data;
  data.description = "plain";
  // With no localized entries, the plain text is given whatever the language.
  EXPECT_EQ(data.GetDescription(3), "plain");
  // Each entry pairs a text with a language number. Asking for 3 finds the second entry; 2 matches
  // neither, so the first is given and the plain text is passed over.
  data.localizedDescription.entries = {{"english", 1}, {"persian", 3}};
  EXPECT_EQ(data.GetDescription(3), "persian");
  EXPECT_EQ(data.GetDescription(2), "english");
}

}  // namespace
}  // namespace tilvane::server::testing
