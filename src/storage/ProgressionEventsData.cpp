/*
 * Carries the event setters that must keep a second value in step with the stored model: a
 * reactive property for the flower count, a date object for the recharge start. Both change the
 * model first and save last.
 */
#include "storage/ProgressionEventsData.h"

#include "storage/BinaryDate.h"
#include "storage/DatabaseModelImpl.h"

namespace tilvane::storage {

template class DatabaseModel<ProgressionEventsDataModel>;

ProgressionEventsData::ProgressionEventsData(std::string key, SecurePlayerPrefs& securePlayerPrefs,
                                             IServerStorage* serverStorageManager, bool syncWithServer,
                                             bool syncWithServerInGuestMode)
    : DatabaseModel(std::move(key), securePlayerPrefs, serverStorageManager, syncWithServer,
                    syncWithServerInGuestMode) {
  InitializeData();
}

void ProgressionEventsData::InitializeData() {
  // CatEventFlowersRx is not filled here: on a default model the stored count is 3 while the
  // property still holds 0.
  CatEventFlowersChargeStartTimeObject = BinaryDate::ToDateTime(DataModel.catEventFlowersChargeStartTime);
}

void ProgressionEventsData::SetCatEventFlowers(int value) {
  DataModel.catEventFlowers = value;
  CatEventFlowersRx.SetValueAndForceNotify(value);
  SaveJsonObject(false);
}

void ProgressionEventsData::SetCatEventFlowersChargeStartTime(std::int64_t value) {
  DataModel.catEventFlowersChargeStartTime = value;
  CatEventFlowersChargeStartTimeObject = BinaryDate::ToDateTime(value);
  SaveJsonObject(false);
}

}  // namespace tilvane::storage
