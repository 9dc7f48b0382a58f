/*
 * Counts visits per step for two events, each in its own list; one helper does the counting and
 * the public methods save afterwards.
 */
#include "storage/AnalyticsClientSideData.h"

#include <algorithm>
#include <limits>

#include "storage/DatabaseModelImpl.h"

namespace tilvane::storage {

template class DatabaseModel<AnalyticsClientSideDataModel>;

namespace {

void Increase(std::vector<StepFrequency>& list, int step) {
  auto found = std::find_if(list.begin(), list.end(), [step](const StepFrequency& record) { return record.step == step; });
  if (found == list.end()) {
    // Starting at 0 lets the shared increment below bring a first visit to 1.
    list.push_back({step, 0});
    // push_back may move the list's storage, which invalidates the old iterator, so it is taken
    // again.
    found = std::prev(list.end());
  }
  // A counter read from storage may already sit at the top of the range.
  if (found->frequency < std::numeric_limits<int>::max()) ++found->frequency;
}

}  // namespace

void AnalyticsClientSideData::IncreaseRocketCannonStepFrequency(int step) {
  Increase(DataModel.rocketCannonStepsFrequency, step);
  SaveJsonObject(false);
}

void AnalyticsClientSideData::IncreaseParrotStepFrequency(int step) {
  Increase(DataModel.parrotStepsFrequency, step);
  SaveJsonObject(false);
}

}  // namespace tilvane::storage
