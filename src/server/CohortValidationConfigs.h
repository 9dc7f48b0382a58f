// Which A/B test cohorts exist: the start of the test keys' names in the analytics service's remote
// configuration, and each experiment's cohorts. Authored in assets/config/app/CohortValidationConfigs.json.
#pragma once
#include <string>
#include <vector>

namespace tilvane::server {

struct AbTestExperiment {
  std::string experimentName;
  std::vector<std::string> cohorts;

  template <class Self, class Visitor>
  static void Fields(Self& self, Visitor&& field) {
    field("experimentName", self.experimentName);
    field("cohorts", self.cohorts);
  }
};

struct CohortValidationConfigs {
  static constexpr const char* AssetPath = "config/app/CohortValidationConfigs";

  std::string prefix;
  std::vector<AbTestExperiment> abTestExperiment;

  template <class Self, class Visitor>
  static void Fields(Self& self, Visitor&& field) {
    field("prefix", self.prefix);
    field("abTestExperiment", self.abTestExperiment);
  }

  // The asset, or empty configs (no experiments) when it is missing or unreadable (logged).
  static CohortValidationConfigs Load();
};

}  // namespace tilvane::server
