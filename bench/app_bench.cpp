// Composing the application-wide context and running its initialisation, as at start-up.
#include <benchmark/benchmark.h>

#include "app/composition/GameRoot.h"
#include "app/config/ConfigInstallers.h"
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

}  // namespace
