// The stored shape of the per-step counters of two events.
#pragma once
#include <vector>

#include "storage/StepFrequency.h"

namespace tilvane::storage {

struct AnalyticsClientSideDataModel {
  std::vector<StepFrequency> rocketCannonStepsFrequency;
  std::vector<StepFrequency> parrotStepsFrequency;

  template <class Self, class Visitor>
  static void Fields(Self& self, Visitor&& field) {
    field("rocketCannonStepsFrequency", self.rocketCannonStepsFrequency);
    field("parrotStepsFrequency", self.parrotStepsFrequency);
  }
};

}  // namespace tilvane::storage
