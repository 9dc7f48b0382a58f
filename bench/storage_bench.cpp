// The player data store: saving one data object (serialise, encipher, check value, write) and loading
// every data object at start-up.
#include <benchmark/benchmark.h>

#include <string>

#include "app/config/ConfigAssets.h"
#include "app/config/SecurityConfig.h"
#include "storage/CoreGameData.h"
#include "storage/MetaGameData.h"
#include "storage/PlayerPrefsManager.h"
#include "storage/ResourcesData.h"
#include "support/Harness.h"

namespace {

using namespace tilvane;

// A typical change: a balance of the resources object (about thirty fields).
void BM_SaveResourcesData(benchmark::State& state) {
  testing::Harness harness;
  const app::SecurityConfig security = app::ConfigAssets::LoadSecurityConfig();
  storage::PlayerPrefsManager manager(security, nullptr);
  int coins = 0;
  for (auto _ : state) manager.ResourcesData->SetCoins(++coins);
  state.SetLabel(std::to_string(manager.ResourcesData->ModelText().size()) + " bytes of JSON");
}
BENCHMARK(BM_SaveResourcesData)->Unit(benchmark::kMicrosecond);

// A larger model: the map's object looks after a long game (200 objects).
void BM_SaveMetaGameDataWithManyObjects(benchmark::State& state) {
  testing::Harness harness;
  const app::SecurityConfig security = app::ConfigAssets::LoadSecurityConfig();
  storage::PlayerPrefsManager manager(security, nullptr);
  for (int i = 0; i < 200; ++i) manager.MetaGameData->SetObjectVariation("MapObject_" + std::to_string(i), i % 4);
  int variation = 0;
  for (auto _ : state) manager.MetaGameData->SetObjectVariation("MapObject_7", ++variation % 4);
  state.SetLabel(std::to_string(manager.MetaGameData->ModelText().size()) + " bytes of JSON");
}
BENCHMARK(BM_SaveMetaGameDataWithManyObjects)->Unit(benchmark::kMicrosecond);

// Start-up: the store's key is made and every data object is read from the device (stored before).
void BM_LoadAllDataObjects(benchmark::State& state) {
  testing::Harness harness;
  const app::SecurityConfig security = app::ConfigAssets::LoadSecurityConfig();
  {
    storage::PlayerPrefsManager first(security, nullptr);
    for (int i = 0; i < 200; ++i) first.MetaGameData->SetObjectVariation("MapObject_" + std::to_string(i), i % 4);
    first.CoreGameData->SetCurrentLevel(250);
  }
  for (auto _ : state) {
    storage::PlayerPrefsManager manager(security, nullptr);
    benchmark::DoNotOptimize(manager.CoreGameData->CurrentLevel());
  }
}
BENCHMARK(BM_LoadAllDataObjects)->Unit(benchmark::kMillisecond);

}  // namespace
