// The board's item-generation limits per cohort: how many items of one kind may follow each other. The
// build carries a local copy; the server's public document "match3Configs" / "difficultyAdjustment", in
// the same JSON form, replaces it when it can be read.
#pragma once
#include <string>
#include <vector>

namespace tilvane::level {

struct ItemGeneratorConfig {
  std::string cohort;
  bool useInDefaultCohort = false;
  int maxNumberOfRepeatingItems = 0;

  template <class Self, class Visitor>
  static void Fields(Self& self, Visitor&& field) {
    field("cohort", self.cohort);
    field("useInDefaultCohort", self.useInDefaultCohort);
    field("maxNumberOfRepeatingItems", self.maxNumberOfRepeatingItems);
  }
};

struct ItemGenerationConfig {
  std::vector<ItemGeneratorConfig> generatorConfigs;

  template <class Self, class Visitor>
  static void Fields(Self& self, Visitor&& field) {
    field("generatorConfigs", self.generatorConfigs);
  }
};

struct DifficultyAdjustmentConfigs {
  ItemGenerationConfig itemGenerationConfig;

  template <class Self, class Visitor>
  static void Fields(Self& self, Visitor&& field) {
    field("itemGenerationConfig", self.itemGenerationConfig);
  }
};

}  // namespace tilvane::level
