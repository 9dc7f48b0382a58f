// Stand-ins for the server layer's answers in the level scene's tests.
#pragma once
#include <string>
#include <vector>

#include "app/config/ItemGenerationConfig.h"
#include "level_scene/DDAManager.h"
#include "storage/IPlayerCohort.h"
#include "level_scene/IPublicDataReader.h"
#include "platform/async/TaskCompletionSource.h"

namespace tilvane::level::testing {

class FakePlayerCohort final : public storage::IPlayerCohort {
 public:
  std::string GetCohort() override { return cohort; }
  void Set(std::string value) {
    cohort = std::move(value);
    OnCohortSet.Invoke();
  }
  std::string cohort = "Default";
};

// Holds every read until the test answers it.
class FakePublicDataReader final : public IPublicDataReader {
 public:
  struct Read {
    std::string collection;
    std::string key;
  };
  async::Task<std::string> ReadPublicData(std::string collection, std::string key) override {
    reads.push_back({collection, key});
    return pending.emplace_back().Task();
  }
  void Answer(std::string text) { pending.back().TrySetResult(std::move(text)); }

  std::vector<Read> reads;
  std::vector<async::TaskCompletionSource<std::string>> pending;
};

// Serves one item-generator row without the difficulty configuration behind it.
class FixedDDAManager final : public DDAManager {
 public:
  const app::ItemGeneratorConfig& GetItemGeneratorConfig() override { return itemGeneratorConfig; }
  app::ItemGeneratorConfig itemGeneratorConfig;
};

}  // namespace tilvane::level::testing
