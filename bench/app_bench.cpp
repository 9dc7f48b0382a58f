// Composing the application-wide context and running its initialisation, as at start-up.
#include <benchmark/benchmark.h>

#include <string>

#include "analytics/NotificationManager.h"
#include "app/composition/GameRoot.h"
#include "app/config/NotificationsConfig.h"
#include "app/config/ConfigInstallers.h"
#include "app/services/CacheManager.h"
#include "app/services/ICacheKeyStore.h"
#include "platform/di/Context.h"
#include "support/Harness.h"

namespace {

using namespace tilvane;

void BM_ComposeAndInitialiseTheApplication(benchmark::State& state) {
  testing::Harness harness;
  app::GameRoot::RegisterTemplates();
  for (auto _ : state) {
    app::GameRoot root(harness.Engine());
    root.Start();
    root.Shutdown();
    state.PauseTiming();
    harness.RunFrames(1);  // the context's objects go at the end of a frame
    state.ResumeTiming();
  }
}
BENCHMARK(BM_ComposeAndInitialiseTheApplication)->Unit(benchmark::kMillisecond);

// Reading every shipped configuration record and binding it, as the map scene's context is built. Target:
// at most 50 ms.
void BM_LoadAndBindEveryShippedRecord(benchmark::State& state) {
  testing::Harness harness;
  for (auto _ : state) {
    di::Context context;
    app::AddConfigInstallers(context);
    context.Start();
  }
}
BENCHMARK(BM_LoadAndBindEveryShippedRecord)->Unit(benchmark::kMillisecond);

class FixedKey final : public app::ICacheKeyStore {
 public:
  std::string EncryptionKey() const override { return "abcdefgh"; }
  void SetEncryptionKey(std::string) override {}
};

// A 1 MB remote configuration written to the encrypted cache and read back, as a download is kept.
void BM_EncryptedCacheWriteAndRead1MB(benchmark::State& state) {
  testing::Harness harness;
  FixedKey key;
  app::CacheManager cache(key);
  const std::string text(1 << 20, 'x');
  for (auto _ : state) {
    cache.WriteEncrypted(app::CacheLocation::HybridConfigs, "remote.json", text);
    auto read = cache.ReadEncrypted(app::CacheLocation::HybridConfigs, "remote.json");
    benchmark::DoNotOptimize(read);
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}
BENCHMARK(BM_EncryptedCacheWriteAndRead1MB)->Unit(benchmark::kMillisecond);


// One plan of the local notifications over the composed game's 25 providers: 200 candidates, each a week
// wide in hour windows of two ranges, into the shipped periods. Runs on the main thread during play. Target:
// at most 4 ms.
void BM_LocalNotificationsPlannedFrom200Candidates(benchmark::State& state) {
  testing::Harness harness;
  app::GameRoot::RegisterTemplates();
  app::GameRoot root(harness.Engine());
  root.Start();
  auto& config = root.Container().Resolve<app::NotificationsConfig>();
  app::NotificationGroupConfig& group = config.notifications.at(0).notificationGroups.at(0);
  group.conditionlessNotifications.clear();
  for (int i = 0; i < 200; ++i) {
    app::NotificationConfig notification = group.testNotification;
    notification.id = 10'000 + i;
    notification.priority = i % 17;
    notification.timeConstraints.timeRange = {app::NotificationTimeRangeMode::RelativeFromSessionStop,
                                              {0, 0, 0, static_cast<float>(i % 24)},
                                              {0, 0, 7, 0}};
    notification.timeConstraints.hourRanges = {{app::NotificationTimeRangeMode::None, 9, 12},
                                               {app::NotificationTimeRangeMode::None, 18, 22}};
    group.conditionlessNotifications.push_back(notification);
  }
  auto& manager = root.Container().Resolve<analytics::NotificationManager>();
  for (auto _ : state) manager.Dispose();
  root.Shutdown();
  harness.RunFrames(1);
}
BENCHMARK(BM_LocalNotificationsPlannedFrom200Candidates)->Unit(benchmark::kMillisecond);

}  // namespace
