// The stored shape of the purchase and session figures reported to analytics.
#pragma once
#include <cstdint>
#include <limits>
#include <string>

#include "storage/PackageType.h"

namespace tilvane::storage {

// The initial values are what a model holds before anything is loaded or set. Several of them are
// markers rather than figures, so code that reads them has to allow for the unset state.
struct AnalyticsDataModel {
  bool IsFirstAppOpenDone = false;
  bool IsFirstPurchaseDone = false;
  PackageType userLastPurchaseType = PackageType::None;
  // A visible placeholder, so a test for an empty string does not detect that no package was
  // bought.
  std::string lastPurchasedPackage = "-";
  int UserShopOpenFrequency = 0;
  int UserPurchaseFailedFrequency = 0;
  int UserPurchaseFrequency = 0;
  int UserPurchaseAmount = 0;
  // The minimums start at the largest value and the maximums at the smallest, so the first purchase sets both.
  int userMinPurchaseAmount = std::numeric_limits<int>::max();
  // With a first purchase of 500, the smaller of the largest int and 500 is 500, and so is the
  // larger of the smallest int and 500. Starting at 0 instead would hold the minimum at 0.
  int userMaxPurchaseAmount = std::numeric_limits<int>::min();
  int userLastPurchasePrice = 0;
  int purchaseValue = 0;
  int minPurchaseValue = std::numeric_limits<int>::max();
  int maxPurchaseValue = std::numeric_limits<int>::min();
  int lastPurchaseValue = 0;
  // -1 marks a first open that has not been recorded.
  std::int64_t firstOpenDate = -1;
  std::int64_t currentSessionStartTime = 0;
  std::int64_t lastSessionStartTime = 0;
  int session = 0;
  int age = 0;

  // Self is deduced, so this one list serves both const and changeable models. A new member must
  // be added here too, or the visitor never sees it.
  template <class Self, class Visitor>
  static void Fields(Self& self, Visitor&& field) {
    // The names match the members' spelling, mixed capitals included; a changed name no longer
    // matches data saved under the old one.
    field("IsFirstAppOpenDone", self.IsFirstAppOpenDone);
    field("IsFirstPurchaseDone", self.IsFirstPurchaseDone);
    field("userLastPurchaseType", self.userLastPurchaseType);
    field("lastPurchasedPackage", self.lastPurchasedPackage);
    field("UserShopOpenFrequency", self.UserShopOpenFrequency);
    field("UserPurchaseFailedFrequency", self.UserPurchaseFailedFrequency);
    field("UserPurchaseFrequency", self.UserPurchaseFrequency);
    field("UserPurchaseAmount", self.UserPurchaseAmount);
    field("userMinPurchaseAmount", self.userMinPurchaseAmount);
    field("userMaxPurchaseAmount", self.userMaxPurchaseAmount);
    field("userLastPurchasePrice", self.userLastPurchasePrice);
    field("purchaseValue", self.purchaseValue);
    field("minPurchaseValue", self.minPurchaseValue);
    field("maxPurchaseValue", self.maxPurchaseValue);
    field("lastPurchaseValue", self.lastPurchaseValue);
    field("firstOpenDate", self.firstOpenDate);
    field("currentSessionStartTime", self.currentSessionStartTime);
    field("lastSessionStartTime", self.lastSessionStartTime);
    field("session", self.session);
    field("age", self.age);
  }
};

}  // namespace tilvane::storage
