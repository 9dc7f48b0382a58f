/*
 * Sends numbered configs to a selection manager at chosen moments and checks which one is applied,
 * when, and in what order its two halves are handed over. The shop and update fakes append to one
 * shared journal, so a single comparison covers all of this. The fixture binds the fakes into a
 * container next to the app's update classes. Each case then injects a new manager, initializes
 * it, and runs the harness up to each arrival and on to 100 s.
 */
#include "server/RemoteConfigSelectionManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/config/BuildConfigs.h"
#include "app/services/IUpdateDataStore.h"
#include "app/services/ProjectData.h"
#include "app/services/UpdateManager.h"
#include "platform/core/Time.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/GameObject.h"
#include "server/ILiveShopConfigStore.h"
#include "support/Harness.h"

namespace tilvane::server {
namespace {

// The shop and the update store write to one journal, so the order of the two hand-overs shows.
struct Journal {
  std::vector<std::string> lines;
  double start = 0;  // times are written from here, in whole seconds
};

struct RecordingShop final : ILiveShopConfigStore {
  explicit RecordingShop(Journal& journal) : journal(journal) {}
  void SaveLiveConfig(const ShopConfig& shopConfig) override {
    journal.lines.push_back("shop " + std::to_string(shopConfig.targetVersion.at(0)));
  }
  Journal& journal;
};

struct RecordingUpdateStore final : app::IUpdateDataStore {
  explicit RecordingUpdateStore(Journal& journal) : journal(journal) {}
  int NewestVersionCode() const override { return 0; }
  int PromptLastSupportedVersionCode() const override { return 0; }
  int LastInstalledVersionCode() const override { return 0; }
  void SetLastInstalledVersionCode(int) override {}
  void StoreUpdateData(const storage::UpdateData& data) override {
    // Adding 0.5 before the cast rounds to the nearest second, so a hand-over some frames late,
    // say at 60.02 s, is still written as 60.
    journal.lines.push_back("update " + std::to_string(data.newestVersionCode) + " at " +
                            std::to_string(static_cast<int>(core::Time::CurrentTime() - journal.start + 0.5)));
  }
  Journal& journal;
};

// Both halves carry the same tag, so the journal shows whether the shop and the update data came
// from one config.
PellionInfoConfig Config(int tag) {
  PellionInfoConfig config;
  config.shopConfig.targetVersion = {tag};
  config.updateData.newestVersionCode = tag;
  return config;
}

class RemoteConfigSelectionManagerTest : public ::testing::Test {
 protected:
  RemoteConfigSelectionManagerTest() {
    coroutines = &engine::GameObject::Create("Coroutines").AddComponent<app::CoroutineHandler>();
    container.Bind<app::BuildConfigs>().FromInstance(build);
    container.Bind<app::ProjectData>().AsSingle();
    container.Bind<app::IUpdateDataStore>().FromInstance(updates);
    container.Bind<app::UpdateManager>().AsSingle();
    container.Bind<app::CoroutineHandler>().FromInstance(*coroutines);
    container.Bind<ILiveShopConfigStore>().FromInstance(shop);
  }

  tilvane::testing::Harness harness;
  Journal journal;
  RecordingShop shop{journal};
  RecordingUpdateStore updates{journal};
  app::BuildConfigs build;
  app::CoroutineHandler* coroutines = nullptr;
  // Declared last and so destroyed first, while the instances bound into it are still alive.
  di::DiContainer container;
};

TEST_F(RemoteConfigSelectionManagerTest, TheBackendWinsWithinTheWaitAndOneConfigIsAppliedPerRun) {
  // The time is in seconds after Initialize, and the tag identifies the config in the journal.
  struct Arrival {
    double at;
    bool fromBackend;
    int tag;
  };
  struct Case {
    const char* name;
    std::vector<Arrival> arrivals;
    // Holds at most one shop line and one update line: a config that comes after another was
    // applied, such as the one at 80 s, leaves no trace.
    std::vector<std::string> applied;
  } cases[] = {
      {"backend at 30 s, analytics at 40 s", {{30, true, 1}, {40, false, 2}}, {"shop 1", "update 1 at 30"}},
      {"analytics at 10 s waits for the time-out, backend at 70 s comes late",
       {{10, false, 2}, {70, true, 1}},
       {"shop 2", "update 2 at 60"}},
      {"analytics after the time-out applies at once", {{65, false, 2}, {80, false, 3}}, {"shop 2", "update 2 at 65"}},
      {"analytics at 10 s, backend at 50 s", {{10, false, 2}, {50, true, 1}}, {"shop 1", "update 1 at 50"}},
      {"nothing arrives", {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    journal.lines.clear();
    // A manager applies one config in its life, so every case needs its own. It has to be injected
    // before Initialize.
    RemoteConfigSelectionManager selection;
    container.Inject(selection);
    // Engine time runs on from case to case, so arrivals and journal times are both measured from
    // this moment.
    const double start = journal.start = core::Time::CurrentTime();
    selection.Initialize();
    for (const Arrival& arrival : c.arrivals) {
      // The wait is worked out from the current time, not from the previous arrival, so frame
      // overshoot does not add up over a case.
      harness.RunFor(start + arrival.at - core::Time::CurrentTime());
      selection.OnReceivedConfig(Config(arrival.tag), arrival.fromBackend);
    }
    // Runs well past the 60 s wait and the last arrival at 80 s, so a second or late hand-over
    // would show in the journal.
    harness.RunFor(start + 100 - core::Time::CurrentTime());
    EXPECT_EQ(journal.lines, c.applied);
    EXPECT_EQ(selection.HasReceivedConfigs(), !c.applied.empty());
  }
}

}  // namespace
}  // namespace tilvane::server
