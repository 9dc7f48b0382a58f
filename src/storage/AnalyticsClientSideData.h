// How often each step of the rocket-cannon and parrot events was reached. Local only, and not part of
// the bulk server operations.
#pragma once
#include <utility>
#include <vector>

#include "storage/AnalyticsClientSideDataModel.h"
#include "storage/DatabaseModel.h"

namespace tilvane::storage {

class AnalyticsClientSideData final : public DatabaseModel<AnalyticsClientSideDataModel> {
 public:
  using DatabaseModel::DatabaseModel;

  std::vector<StepFrequency>& RocketCannonStepsFrequency() { return DataModel.rocketCannonStepsFrequency; }
  void SetRocketCannonStepsFrequency(std::vector<StepFrequency> value) {
    Set(DataModel.rocketCannonStepsFrequency, std::move(value));
  }
  std::vector<StepFrequency>& ParrotStepsFrequency() { return DataModel.parrotStepsFrequency; }
  void SetParrotStepsFrequency(std::vector<StepFrequency> value) {
    Set(DataModel.parrotStepsFrequency, std::move(value));
  }

  // One more visit of the step (its record is added at 0 first when missing); saves.
  void IncreaseRocketCannonStepFrequency(int step);
  void IncreaseParrotStepFrequency(int step);
};

}  // namespace tilvane::storage
