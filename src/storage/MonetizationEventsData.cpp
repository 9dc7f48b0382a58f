/*
 * Instantiates the database base for the monetization model and defines the three piggy bank
 * setters that do more than assign.
 */
#include "storage/MonetizationEventsData.h"

#include "storage/DatabaseModelImpl.h"

namespace tilvane::storage {

template class DatabaseModel<MonetizationEventsDataModel>;

void MonetizationEventsData::SetPiggyBankCoin(int value) {
  if (value < 0) return;
  Set(DataModel.piggyBankDataModel.coin, value);
}

void MonetizationEventsData::SetPiggyBankTotalPurchasedCount(int value) {
  if (value <= 0) return;
  Set(DataModel.piggyBankDataModel.totalPurchasedCount, value);
}

void MonetizationEventsData::SetIsPiggyBankIntroShown(bool value) {
  // The model is written before the notification, so a subscriber that calls
  // IsPiggyBankIntroShown() already sees the new value.
  DataModel.piggyBankDataModel.isIntroShown = value;
  IsPiggyBankIntroShownRx.SetValueAndForceNotify(value);
  SaveJsonObject(false);
}

}  // namespace tilvane::storage
