// The piggy bank, the installment offer, the lucky bet, the double coin, the endless treasure and the
// prize in box. Mirrored to the server, not for guest accounts. Record and list getters return the
// model's own value: a change made through them is stored by the next save.
#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/rx/ReactiveProperty.h"
#include "storage/DatabaseModel.h"
#include "storage/MonetizationEventsDataModel.h"

namespace tilvane::storage {

// Most members are getter and setter pairs over DataModel, where the setter hands one field to the
// base's Set. No setter touches a second field, so a change that spans several values, such as
// starting a new run of an event, takes one call for each of them.
class MonetizationEventsData final : public DatabaseModel<MonetizationEventsDataModel> {
 public:
  using DatabaseModel::DatabaseModel;
  using ServerData = live_events::LiveEventServerData;
  using ClientData = live_events::LiveEventClientData;

  // Told of every assignment of the intro flag, also of an unchanged one; false until the first one.
  rx::ReactiveProperty<bool> IsPiggyBankIntroShownRx{false};

  // The setter takes the new balance, not an amount to add: to put 20 coins on top of 100, set
  // 120. A subtraction that ends below zero is dropped whole, so the old balance stays.
  int PiggyBankCoin() const { return DataModel.piggyBankDataModel.coin; }
  // A negative count is ignored (nothing stored or saved); 0 is stored.
  void SetPiggyBankCoin(int value);
  // Starts at 0 and cannot be set back to 0 once a purchase is counted, because the setter accepts
  // only 1 and above.
  int PiggyBankTotalPurchasedCount() const { return DataModel.piggyBankDataModel.totalPurchasedCount; }
  // A count below 1 is ignored (nothing stored or saved).
  void SetPiggyBankTotalPurchasedCount(int value);
  // The stored flag. It can be true while IsPiggyBankIntroShownRx still holds its starting false,
  // since the property is given a value only by the setter; read this one for the state after a
  // load.
  bool IsPiggyBankIntroShown() const { return DataModel.piggyBankDataModel.isIntroShown; }
  // Stores, tells IsPiggyBankIntroShownRx even when unchanged, saves.
  void SetIsPiggyBankIntroShown(bool value);

  // The reference is to the member itself, so it also shows the content of a record assigned
  // later. Copy the record if the earlier state is still needed after the setter runs.
  ServerData& InstallmentOfferLiveEventServerData() { return DataModel.installmentOfferLiveEventServerData; }
  // Taken by value and moved on: a caller that passes a temporary or uses std::move avoids a deep
  // copy, and one that passes a named record keeps its own.
  void SetInstallmentOfferLiveEventServerData(ServerData value) {
    Set(DataModel.installmentOfferLiveEventServerData, std::move(value));
  }
  ClientData& InstallmentOfferLiveEventClientData() { return DataModel.installmentOfferLiveEventClientData; }
  void SetInstallmentOfferLiveEventClientData(ClientData value) {
    Set(DataModel.installmentOfferLiveEventClientData, std::move(value));
  }
  // On a new model this is the moment the model was made, so a value here does not by itself show
  // that a payment arrived.
  std::int64_t LastPaymentReceivedTime() const { return DataModel.lastPaymentReceivedTime; }
  void SetLastPaymentReceivedTime(std::int64_t value) { Set(DataModel.lastPaymentReceivedTime, value); }
  // Never 0 by default: a new model holds the same moment as LastPaymentReceivedTime, so a test
  // against 0 does not tell whether an offer was started.
  std::int64_t InstallmentsFinishTime() const { return DataModel.installmentsFinishTime; }
  void SetInstallmentsFinishTime(std::int64_t value) { Set(DataModel.installmentsFinishTime, value); }
  // Read-only, unlike the record getters: the text can be changed only through the setter. Copy it
  // if the old value is needed across SetBoughtPackSku.
  const std::string& BoughtPackSku() const { return DataModel.boughtPackSku; }
  void SetBoughtPackSku(std::string value) { Set(DataModel.boughtPackSku, std::move(value)); }
  // The elements of std::vector<bool> are packed bits reached through proxies: "auto paid =
  // list[0]" still refers to the list, while "bool paid = list[0]" takes a copy. The list is empty
  // on a new model, so check its size before indexing.
  std::vector<bool>& ReceivedPayments() { return DataModel.receivedPayments; }
  void SetReceivedPayments(std::vector<bool> value) { Set(DataModel.receivedPayments, std::move(value)); }
  ServerData& LuckyBetLiveEventServerData() { return DataModel.luckyBetLiveEventServerData; }
  void SetLuckyBetLiveEventServerData(ServerData value) {
    Set(DataModel.luckyBetLiveEventServerData, std::move(value));
  }
  ClientData& LuckyBetLiveEventClientData() { return DataModel.luckyBetLiveEventClientData; }
  void SetLuckyBetLiveEventClientData(ClientData value) {
    Set(DataModel.luckyBetLiveEventClientData, std::move(value));
  }
  // The three lucky bet flags are independent: setting one leaves the other two unchanged, and
  // replacing the event records clears none of them.
  bool IsLuckyBetFree() const { return DataModel.isLuckyBetFree; }
  void SetIsLuckyBetFree(bool value) { Set(DataModel.isLuckyBetFree, value); }
  bool IsFreeLuckyBetPopupShown() const { return DataModel.isFreeLuckyBetPopupShown; }
  void SetIsFreeLuckyBetPopupShown(bool value) { Set(DataModel.isFreeLuckyBetPopupShown, value); }
  bool HasLuckyBet() const { return DataModel.hasLuckyBet; }
  void SetHasLuckyBet(bool value) { Set(DataModel.hasLuckyBet, value); }
  int LastLevelBetShown() const { return DataModel.lastLevelBetShown; }
  void SetLastLevelBetShown(int value) { Set(DataModel.lastLevelBetShown, value); }
  int BetStartLevel() const { return DataModel.betStartLevel; }
  void SetBetStartLevel(int value) { Set(DataModel.betStartLevel, value); }
  // The model and the saved field call this totalBets; look for that name when tracing the stored
  // value.
  int NumberOfTotalBets() const { return DataModel.totalBets; }
  void SetNumberOfTotalBets(int value) { Set(DataModel.totalBets, value); }
  ServerData& DoubleCoinLiveEventServerData() { return DataModel.doubleCoinLiveEventServerData; }
  void SetDoubleCoinLiveEventServerData(ServerData value) {
    Set(DataModel.doubleCoinLiveEventServerData, std::move(value));
  }
  ClientData& DoubleCoinLiveEventClientData() { return DataModel.doubleCoinLiveEventClientData; }
  void SetDoubleCoinLiveEventClientData(ClientData value) {
    Set(DataModel.doubleCoinLiveEventClientData, std::move(value));
  }
  // Replacing the double coin event records does not reset this flag; it stays as it was until it
  // is set again.
  bool IsDoubleCoinCouponInUse() const { return DataModel.isDoubleCoinCouponInUse; }
  void SetIsDoubleCoinCouponInUse(bool value) { Set(DataModel.isDoubleCoinCouponInUse, value); }
  bool IsDoubleCoinActivationScenarioShown() const { return DataModel.isDoubleCoinActivationScenarioShown; }
  void SetIsDoubleCoinActivationScenarioShown(bool value) { Set(DataModel.isDoubleCoinActivationScenarioShown, value); }
  ServerData& EndlessTreasureLiveEventServerData() { return DataModel.endlessTreasureLiveEventServerData; }
  void SetEndlessTreasureLiveEventServerData(ServerData value) {
    Set(DataModel.endlessTreasureLiveEventServerData, std::move(value));
  }
  ClientData& EndlessTreasureLiveEventClientData() { return DataModel.endlessTreasureLiveEventClientData; }
  void SetEndlessTreasureLiveEventClientData(ClientData value) {
    Set(DataModel.endlessTreasureLiveEventClientData, std::move(value));
  }
  bool IsAutoOpenDone() const { return DataModel.isAutoOpenDone; }
  void SetIsAutoOpenDone(bool value) { Set(DataModel.isAutoOpenDone, value); }
  // The order can be changed in place through this reference, but iterators and element references
  // into the list must not be used after SetPackagesOrder replaces its content.
  std::vector<int>& PackagesOrder() { return DataModel.packagesOrder; }
  void SetPackagesOrder(std::vector<int> value) { Set(DataModel.packagesOrder, std::move(value)); }
  // The three pack indices are stored as given, with no range check, and are separate positions:
  // moving one leaves the other two where they were. Replacing PackagesOrder does not rewind them
  // either.
  int EndlessPackStartIndex() const { return DataModel.endlessPackStartIndex; }
  void SetEndlessPackStartIndex(int value) { Set(DataModel.endlessPackStartIndex, value); }
  int ShopPackStartIndex() const { return DataModel.shopPackStartIndex; }
  void SetShopPackStartIndex(int value) { Set(DataModel.shopPackStartIndex, value); }
  int SpecialPackFreesIndex() const { return DataModel.specialPackFreesIndex; }
  void SetSpecialPackFreesIndex(int value) { Set(DataModel.specialPackFreesIndex, value); }
  const std::string& SpecialPackNonFreeId() const { return DataModel.specialPackNonFreeId; }
  void SetSpecialPackNonFreeId(std::string value) { Set(DataModel.specialPackNonFreeId, std::move(value)); }
  ServerData& PrizeInBoxLiveEventServerData() { return DataModel.prizeInBoxLiveEventServerData; }
  void SetPrizeInBoxLiveEventServerData(ServerData value) {
    Set(DataModel.prizeInBoxLiveEventServerData, std::move(value));
  }
  ClientData& PrizeInBoxLiveEventClientData() { return DataModel.prizeInBoxLiveEventClientData; }
  void SetPrizeInBoxLiveEventClientData(ClientData value) {
    Set(DataModel.prizeInBoxLiveEventClientData, std::move(value));
  }
  // The default comes from BinaryDate::LocalNow, so a value set here has to be a local binary date
  // too, or comparisons between the two would mix clocks.
  std::int64_t LastFreePrizeInBoxLocalTime() const { return DataModel.lastFreePrizeInBoxLocalTime; }
  void SetLastFreePrizeInBoxLocalTime(std::int64_t value) { Set(DataModel.lastFreePrizeInBoxLocalTime, value); }
  // A stored flag, not one worked out from LastFreePrizeInBoxLocalTime: on a new model that time
  // lies two days back while this still reads false, until a caller sets it.
  bool HasFreePrizeInBox() const { return DataModel.hasFreePrizeInBox; }
  void SetHasFreePrizeInBox(bool value) { Set(DataModel.hasFreePrizeInBox, value); }
  int PrizeInBoxPlayAmount() const { return DataModel.prizeInBoxPlayAmount; }
  void SetPrizeInBoxPlayAmount(int value) { Set(DataModel.prizeInBoxPlayAmount, value); }
  // Backed by isPrizeInBoxJesterTutorialShown, which is also the name it is saved under, and
  // separate from the general prize in box tutorial flag below.
  bool HasJesterTutorialShown() const { return DataModel.isPrizeInBoxJesterTutorialShown; }
  void SetHasJesterTutorialShown(bool value) { Set(DataModel.isPrizeInBoxJesterTutorialShown, value); }
  bool IsPrizeInBoxTutorialShown() const { return DataModel.isPrizeInBoxTutorialShown; }
  void SetIsPrizeInBoxTutorialShown(bool value) { Set(DataModel.isPrizeInBoxTutorialShown, value); }
  bool IsPrizeInBoxNewStageTutorialShown() const { return DataModel.isPrizeInBoxNewStageTutorialShown; }
  void SetIsPrizeInBoxNewStageTutorialShown(bool value) { Set(DataModel.isPrizeInBoxNewStageTutorialShown, value); }
  // Separate from HasFreePrizeInBox: using up one does not clear the other.
  bool HasFreePrizeInBoxContinue() const { return DataModel.hasFreePrizeInBoxContinue; }
  void SetHasFreePrizeInBoxContinue(bool value) { Set(DataModel.hasFreePrizeInBoxContinue, value); }
};

}  // namespace tilvane::storage
