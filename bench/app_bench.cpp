// Composing the application-wide context and running its initialisation, as at start-up.
#include <benchmark/benchmark.h>

#include "app/composition/GameRoot.h"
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

}  // namespace
