// The stored shape of the piggy bank, the installment offer, the lucky bet, the double coin, the endless
// treasure and the prize in box.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "storage/LiveEventClientData.h"
#include "storage/LiveEventServerData.h"
#include "storage/BinaryDate.h"

namespace tilvane::storage {

// A record of its own inside MonetizationEventsDataModel, reached there as the single field
// "piggyBankDataModel". It accepts any int; the lower limits on both counts are kept by the
// setters of MonetizationEventsData.
struct PiggyBankDataModel {
  int coin = 0;                 // coins saved in the piggy bank
  int totalPurchasedCount = 0;  // times it was bought
  bool isIntroShown = false;

  // Needed on the nested record as well, because the outer Fields hands over the record as a whole
  // and does not list its members.
  template <class Self, class Visitor>
  static void Fields(Self& self, Visitor&& field) {
    field("coin", self.coin);
    field("totalPurchasedCount", self.totalPurchasedCount);
    field("isIntroShown", self.isIntroShown);
  }
};

// Making a model reads the clock, so two models made at different moments differ in their dates.
// Comparing with a fresh model therefore does not show whether a stored one was ever changed.
struct MonetizationEventsDataModel {
  // The installment times of a new model are both the moment it was made.
  MonetizationEventsDataModel()
      : lastPaymentReceivedTime(BinaryDate::LocalNow()), installmentsFinishTime(lastPaymentReceivedTime) {}

  PiggyBankDataModel piggyBankDataModel;
  live_events::LiveEventServerData installmentOfferLiveEventServerData;
  live_events::LiveEventClientData installmentOfferLiveEventClientData;
  // Must stay declared before installmentsFinishTime. Members are initialised in declaration
  // order, and the constructor copies this one into the next; in the opposite order the copy would
  // read an uninitialised value. Copying, instead of reading the clock twice, also makes both
  // exactly equal.
  std::int64_t lastPaymentReceivedTime;  // binary dates
  std::int64_t installmentsFinishTime;
  std::string boughtPackSku;
  // Bits packed by std::vector<bool>: an element cannot be bound to a bool&, which code that walks
  // the fields has to allow for.
  std::vector<bool> receivedPayments;
  live_events::LiveEventServerData luckyBetLiveEventServerData;
  live_events::LiveEventClientData luckyBetLiveEventClientData;
  bool isLuckyBetFree = false;
  bool isFreeLuckyBetPopupShown = false;
  bool hasLuckyBet = false;
  // These three start at 0, so the default cannot be told from a stored 0.
  int lastLevelBetShown = 0;
  int betStartLevel = 0;
  int totalBets = 0;
  live_events::LiveEventServerData doubleCoinLiveEventServerData;
  live_events::LiveEventClientData doubleCoinLiveEventClientData;
  bool isDoubleCoinCouponInUse = false;
  bool isDoubleCoinActivationScenarioShown = false;
  live_events::LiveEventServerData endlessTreasureLiveEventServerData;
  live_events::LiveEventClientData endlessTreasureLiveEventClientData;
  bool isAutoOpenDone = false;
  // Empty on a new model, while the indices below already start at 0: position 0 of this list does
  // not exist until it is filled.
  std::vector<int> packagesOrder;
  int endlessPackStartIndex = 0;
  int shopPackStartIndex = 0;
  int specialPackFreesIndex = 0;
  std::string specialPackNonFreeId;
  live_events::LiveEventServerData prizeInBoxLiveEventServerData;
  live_events::LiveEventClientData prizeInBoxLiveEventClientData;
  // Binary date; a new player's last free play lies two days back, so a free play is due.
  std::int64_t lastFreePrizeInBoxLocalTime = BinaryDate::LocalNow(2 * BinaryDate::Day);
  bool hasFreePrizeInBox = false;
  int prizeInBoxPlayAmount = 0;
  bool isPrizeInBoxJesterTutorialShown = false;
  bool isPrizeInBoxTutorialShown = false;
  bool isPrizeInBoxNewStageTutorialShown = false;
  bool hasFreePrizeInBoxContinue = false;

  // Visits the members in declaration order under the quoted names. If a visitor that fills a
  // model skips a member, the value from construction remains: for the three dates that is a time
  // based on the moment this object was made, not zero.
  template <class Self, class Visitor>
  static void Fields(Self& self, Visitor&& field) {
    // One call passes the whole nested record, so a visitor has to handle a value that has its own
    // Fields as well as numbers, texts and lists.
    field("piggyBankDataModel", self.piggyBankDataModel);
    field("installmentOfferLiveEventServerData", self.installmentOfferLiveEventServerData);
    field("installmentOfferLiveEventClientData", self.installmentOfferLiveEventClientData);
    field("lastPaymentReceivedTime", self.lastPaymentReceivedTime);
    field("installmentsFinishTime", self.installmentsFinishTime);
    field("boughtPackSku", self.boughtPackSku);
    field("receivedPayments", self.receivedPayments);
    field("luckyBetLiveEventServerData", self.luckyBetLiveEventServerData);
    field("luckyBetLiveEventClientData", self.luckyBetLiveEventClientData);
    field("isLuckyBetFree", self.isLuckyBetFree);
    field("isFreeLuckyBetPopupShown", self.isFreeLuckyBetPopupShown);
    field("hasLuckyBet", self.hasLuckyBet);
    field("lastLevelBetShown", self.lastLevelBetShown);
    field("betStartLevel", self.betStartLevel);
    field("totalBets", self.totalBets);
    field("doubleCoinLiveEventServerData", self.doubleCoinLiveEventServerData);
    field("doubleCoinLiveEventClientData", self.doubleCoinLiveEventClientData);
    field("isDoubleCoinCouponInUse", self.isDoubleCoinCouponInUse);
    field("isDoubleCoinActivationScenarioShown", self.isDoubleCoinActivationScenarioShown);
    field("endlessTreasureLiveEventServerData", self.endlessTreasureLiveEventServerData);
    field("endlessTreasureLiveEventClientData", self.endlessTreasureLiveEventClientData);
    field("isAutoOpenDone", self.isAutoOpenDone);
    field("packagesOrder", self.packagesOrder);
    field("endlessPackStartIndex", self.endlessPackStartIndex);
    field("shopPackStartIndex", self.shopPackStartIndex);
    field("specialPackFreesIndex", self.specialPackFreesIndex);
    field("specialPackNonFreeId", self.specialPackNonFreeId);
    field("prizeInBoxLiveEventServerData", self.prizeInBoxLiveEventServerData);
    field("prizeInBoxLiveEventClientData", self.prizeInBoxLiveEventClientData);
    field("lastFreePrizeInBoxLocalTime", self.lastFreePrizeInBoxLocalTime);
    field("hasFreePrizeInBox", self.hasFreePrizeInBox);
    field("prizeInBoxPlayAmount", self.prizeInBoxPlayAmount);
    field("isPrizeInBoxJesterTutorialShown", self.isPrizeInBoxJesterTutorialShown);
    field("isPrizeInBoxTutorialShown", self.isPrizeInBoxTutorialShown);
    field("isPrizeInBoxNewStageTutorialShown", self.isPrizeInBoxNewStageTutorialShown);
    field("hasFreePrizeInBoxContinue", self.hasFreePrizeInBoxContinue);
  }
};

}  // namespace tilvane::storage
