// Binding, resolving and initialising 300 singles in one context.
#include <benchmark/benchmark.h>

#include "platform/di/Context.h"
#include "platform/di/ManySingles.h"  // tests/platform/di: shared with the container tests

namespace {

using namespace tilvane;

void BM_ResolveAndInitialiseThreeHundredSingles(benchmark::State& state) {
  for (auto _ : state) {
    di::Context context;
    di::test::ManySinglesRecord record;
    di::test::BindManySingles(context.Container(), record);
    context.Start();
    benchmark::DoNotOptimize(record.initialized.size());
  }
}
BENCHMARK(BM_ResolveAndInitialiseThreeHundredSingles)->Unit(benchmark::kMicrosecond);

}  // namespace
