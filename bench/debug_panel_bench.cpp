// The cheat panel: forcing a live event's run end to end (record, activation check, progress parameters),
// and the start-up of a shipped build (no command object) against a developer build.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "app/composition/GameRoot.h"
#include "debug_panel/DebuggerManager.h"
#include "platform/di/DiContainer.h"
#include "platform/device/PlayerPrefs.h"
#include "storage/CoreGameData.h"
#include "storage/PlayerPrefsManager.h"
#include "storage/TasksData.h"
#include "support/Harness.h"

namespace {

using namespace tilvane;

// The developer-build setting for the benchmark's lifetime.
class DeveloperBuild {
 public:
  explicit DeveloperBuild(bool on) {
    if (on) ::setenv("TILVANE_DEVELOPER_BUILD", "1", 1);
  }
  ~DeveloperBuild() { ::unsetenv("TILVANE_DEVELOPER_BUILD"); }
};

void BM_ForceACatEventRun(benchmark::State& state) {
  DeveloperBuild developer(true);
  testing::Harness harness;
  device::PlayerPrefs::Open(harness.DataDir());
  app::GameRoot::RegisterTemplates();
  app::GameRoot root(harness.Engine());
  root.Start();
  auto& prefs = root.Container().Resolve<storage::PlayerPrefsManager>();
  prefs.CoreGameData->SetCurrentLevel(200);
  prefs.TasksData->SetLastDoneTaskNumber(200);
  debug_panel::DebuggerManager& debugger = *debug_panel::DebuggerManager::GetInstance();
  int step = 0;
  for (auto _ : state) debugger.SetCatEventActivationData(false, 24, ++step % 10);
  root.Shutdown();
  harness.RunFrames(1);
  device::PlayerPrefs::Close();
}
BENCHMARK(BM_ForceACatEventRun)->Unit(benchmark::kMicrosecond);

// Argument 0: a shipped build; 1: a developer build.
void BM_StartUpWithAndWithoutThePanel(benchmark::State& state) {
  DeveloperBuild developer(state.range(0) == 1);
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
BENCHMARK(BM_StartUpWithAndWithoutThePanel)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
