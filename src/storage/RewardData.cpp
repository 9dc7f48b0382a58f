/*
 * Holds the two reward setters with their own rules: the daily reward's saves on the device only,
 * and Rubika's raises an event.
 */
#include "storage/RewardData.h"

#include "storage/DatabaseModelImpl.h"

namespace tilvane::storage {

template class DatabaseModel<RewardDataModel>;

void RewardData::SetHasDailyReward(bool value) {
  // Subscribers hear the value before HasDailyReward() returns it.
  HasDailyRewardRx.SetValue(value);
  DataModel.HasDailyReward = value;
  SaveJsonObject(true);
}

void RewardData::SetHasReceivedRubikaReward(bool value) {
  DataModel.hasReceivedRubikaReward = value;
  OnReceivedRubikaReward.Invoke();
  SaveJsonObject(false);
}

}  // namespace tilvane::storage
