// The dress-up rooms game: cash per won level, redesign cards, progress gifts, its shop and double offers.
#pragma once
#include <chrono>
#include <string>
#include <vector>

#include "app/config/DoublePurchasablePackage.h"
#include "app/config/LevelDifficulty.h"
#include "app/config/MonetizationFormula.h"
#include "app/config/ShopItem.h"
#include "app/config/TimeStruct.h"
#include "platform/json/JsonRecord.h"

namespace tilvane::app {

// Cash for a won level by difficulty and by losses before: normal and hard count the first try and any later
// one, super hard the first, second and any later.
struct CashLevel {
  // The names count tries from 1 while GetCash counts earlier losses from 0, so the first try is
  // the one with 0 losses before it.
  int cashInFirstTryNormal = 0;
  int cashInSecondAndSoTryNormal = 0;
  int cashInFirstTryHard = 0;
  int cashInSecondAndSoTryHard = 0;
  int cashInFirstTrySuperHard = 0;
  int cashInSecondTrySuperHard = 0;
  // Covers 2 earlier losses and every higher number; the other difficulties have no third step.
  int cashInThirdAndSoTrySuperHard = 0;

  // Picks one field and computes nothing. For SuperHard, 0 losses give the first-try cash, 1 the
  // second-try cash, and 2 or 5 the third; for Hard, 1 and 5 give the same amount. A negative loss
  // count is paid like a first try.
  int GetCash(LevelDifficulty difficulty, int lossesBefore) const {
    switch (difficulty) {
      case LevelDifficulty::Hard: return lossesBefore <= 0 ? cashInFirstTryHard : cashInSecondAndSoTryHard;
      case LevelDifficulty::SuperHard:
        // Has to come before the test for exactly 1, which would otherwise send 0 and negative
        // counts to the third-try amount.
        if (lossesBefore <= 0) return cashInFirstTrySuperHard;
        return lossesBefore == 1 ? cashInSecondTrySuperHard : cashInThirdAndSoTrySuperHard;
      // Takes every difficulty without a case of its own, so a value added to LevelDifficulty is
      // paid as normal until it gets one.
      default: return lossesBefore <= 0 ? cashInFirstTryNormal : cashInSecondAndSoTryNormal;
    }
  }
};

TILVANE_JSON_RECORD(CashLevel) {
  f("cashInFirstTryNormal", r.cashInFirstTryNormal, json::Check::NonNegative);
  f("cashInSecondAndSoTryNormal", r.cashInSecondAndSoTryNormal, json::Check::NonNegative);
  f("cashInFirstTryHard", r.cashInFirstTryHard, json::Check::NonNegative);
  f("cashInSecondAndSoTryHard", r.cashInSecondAndSoTryHard, json::Check::NonNegative);
  f("cashInFirstTrySuperHard", r.cashInFirstTrySuperHard, json::Check::NonNegative);
  f("cashInSecondTrySuperHard", r.cashInSecondTrySuperHard, json::Check::NonNegative);
  f("cashInThirdAndSoTrySuperHard", r.cashInThirdAndSoTrySuperHard, json::Check::NonNegative);
}

struct RedesignCardUnlock {
  int afterTaskNumber = 0;
  int cardId = 0;
};

TILVANE_JSON_RECORD(RedesignCardUnlock) {
  f("afterTaskNumber", r.afterTaskNumber, json::Check::NonNegative);
  f("cardId", r.cardId);
}

// A gift along the fashion progress bar.
struct FashionProgressBarGift {
  int taskNumber = 0;
  std::vector<ShopItem> rewardItems;
  std::string closedBoxSprite;
  std::string openedBoxSprite;
};

TILVANE_JSON_RECORD(FashionProgressBarGift) {
  f("taskNumber", r.taskNumber, json::Check::NonNegative);
  f("rewardItems", r.rewardItems);
  f("closedBoxSprite", r.closedBoxSprite);
  f("openedBoxSprite", r.openedBoxSprite);
}

struct FashionShopPackage {
  bool isPurchasable = false;
  std::string packageId;
  std::string icon;
  // Independent of isMostPopular: one package may carry both marks, or neither.
  bool isMostValue = false;
  bool isMostPopular = false;
};

TILVANE_JSON_RECORD(FashionShopPackage) {
  f("isPurchasable", r.isPurchasable);
  f("packageId", r.packageId);
  f("icon", r.icon);
  f("isMostValue", r.isMostValue);
  f("isMostPopular", r.isMostPopular);
}

struct FashionGameConfig {
  int fashionGameUnlockLevel = 0;
  // This table and the two after it have the same shape but separate amounts, so the caller picks
  // the table first and then calls GetCash on it.
  CashLevel mainLevel;
  CashLevel NLLevel;
  CashLevel helpTeamMate;
  int fashionInitialScenarioTaskNumber = 0;
  int initialCashAmount = 0;
  std::vector<RedesignCardUnlock> redesignCardUnlocks;
  std::vector<FashionProgressBarGift> fashionProgressBarGifts;
  std::vector<FashionShopPackage> fashionShopPackages;
  // Order matters: GetDoubleOffer falls back to the front entry when an id is not found.
  std::vector<DoublePurchasablePackage> doubleOffers;
  TimeStruct offerRestTime;
  TimeStruct countDownTime;
  MonetizationFormula formula;
  int doubleOfferMinTaskNumber = 0;

  // Spans of the record's hours, minutes and seconds; its year, month and day are ignored.
  std::chrono::seconds GetOfferRestTime() const { return ClockSpan(offerRestTime); }
  // A record with Hour 1, Minute 30 and Second 5 gives 5405 seconds.
  std::chrono::seconds GetCountDownTime() const { return ClockSpan(countDownTime); }

  // The double offer whose packageId is `id`, else the first one; null when there are none.
  const DoublePurchasablePackage* GetDoubleOffer(const std::string& id) const {
    // With duplicate ids the earliest entry wins. The pointer refers to an element of
    // doubleOffers, so it must not be kept after that list changes or the config is replaced.
    for (const DoublePurchasablePackage& offer : doubleOffers)
      if (offer.packageId == id) return &offer;
    // A non-null result does not prove that the id was found; a caller that needs the exact offer
    // must compare packageId itself.
    return doubleOffers.empty() ? nullptr : &doubleOffers.front();
  }

  private:
  // Hours and minutes convert to seconds without loss. Nothing wraps at 60 or 24, so Minute 90
  // simply counts as 5400 seconds.
  static std::chrono::seconds ClockSpan(const TimeStruct& t) {
    return std::chrono::hours(t.Hour) + std::chrono::minutes(t.Minute) + std::chrono::seconds(t.Second);
  }
};

TILVANE_JSON_RECORD(FashionGameConfig) {
  f("fashionGameUnlockLevel", r.fashionGameUnlockLevel, json::Check::NonNegative);
  f("mainLevel", r.mainLevel);
  f("NLLevel", r.NLLevel);
  f("helpTeamMate", r.helpTeamMate);
  // Passed without a Check, unlike the other plain numbers of this record, so no lower bound is
  // set for it here.
  f("fashionInitialScenarioTaskNumber", r.fashionInitialScenarioTaskNumber);
  f("initialCashAmount", r.initialCashAmount, json::Check::NonNegative);
  f("redesignCardUnlocks", r.redesignCardUnlocks);
  f("fashionProgressBarGifts", r.fashionProgressBarGifts);
  f("fashionShopPackages", r.fashionShopPackages);
  f("doubleOffers", r.doubleOffers);
  f("offerRestTime", r.offerRestTime);
  f("countDownTime", r.countDownTime);
  f("formula", r.formula);
  f("doubleOfferMinTaskNumber", r.doubleOfferMinTaskNumber, json::Check::NonNegative);
}

}  // namespace tilvane::app
