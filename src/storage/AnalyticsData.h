// Purchase and session figures that analytics reports. Mirrored to the server, also for guest accounts.
#pragma once
#include <cstdint>
#include <string>
#include <utility>

#include "storage/AnalyticsDataModel.h"
#include "storage/DatabaseModel.h"

namespace tilvane::storage {

// The setters pass each figure to Set exactly as given; nothing is summed, compared or clamped
// here. Counts, totals, minimums and maximums are the caller's work: to count a purchase, read
// UserPurchaseFrequency, add one and set the result. Related figures are not tied together, so an
// event that touches several needs a call for each.
class AnalyticsData final : public DatabaseModel<AnalyticsDataModel> {
 public:
  using DatabaseModel::DatabaseModel;

  bool IsFirstAppOpenDone() const { return DataModel.IsFirstAppOpenDone; }
  void SetIsFirstAppOpenDone(bool value) { Set(DataModel.IsFirstAppOpenDone, value); }
  bool IsFirstPurchaseDone() const { return DataModel.IsFirstPurchaseDone; }
  void SetIsFirstPurchaseDone(bool value) { Set(DataModel.IsFirstPurchaseDone, value); }
  PackageType UserLastPurchaseType() const { return DataModel.userLastPurchaseType; }
  void SetUserLastPurchaseType(PackageType value) { Set(DataModel.userLastPurchaseType, value); }
  // Refers to the model's own string, so copy it if the old name is needed after the next set.
  // Before any package is set it is "-", not empty.
  const std::string& LastPurchasedPackage() const { return DataModel.lastPurchasedPackage; }
  void SetLastPurchasedPackage(std::string value) { Set(DataModel.lastPurchasedPackage, std::move(value)); }
  int UserShopOpenFrequency() const { return DataModel.UserShopOpenFrequency; }
  void SetUserShopOpenFrequency(int value) { Set(DataModel.UserShopOpenFrequency, value); }
  int UserPurchaseFailedFrequency() const { return DataModel.UserPurchaseFailedFrequency; }
  void SetUserPurchaseFailedFrequency(int value) { Set(DataModel.UserPurchaseFailedFrequency, value); }
  int UserPurchaseFrequency() const { return DataModel.UserPurchaseFrequency; }
  void SetUserPurchaseFrequency(int value) { Set(DataModel.UserPurchaseFrequency, value); }
  // Kept apart from PurchaseValue: setting one leaves the other as it was, and GetPurchaseAmount
  // picks between them.
  int UserPurchaseAmount() const { return DataModel.UserPurchaseAmount; }
  void SetUserPurchaseAmount(int value) { Set(DataModel.UserPurchaseAmount, value); }
  // Reads as the largest int until a first amount is set, so it is not a real price before then.
  int UserMinPurchaseAmount() const { return DataModel.userMinPurchaseAmount; }
  void SetUserMinPurchaseAmount(int value) { Set(DataModel.userMinPurchaseAmount, value); }
  // Reads as the smallest int, a negative number, until a first amount is set.
  int UserMaxPurchaseAmount() const { return DataModel.userMaxPurchaseAmount; }
  void SetUserMaxPurchaseAmount(int value) { Set(DataModel.userMaxPurchaseAmount, value); }
  int UserLastPurchasePrice() const { return DataModel.userLastPurchasePrice; }
  void SetUserLastPurchasePrice(int value) { Set(DataModel.userLastPurchasePrice, value); }
  int PurchaseValue() const { return DataModel.purchaseValue; }
  void SetPurchaseValue(int value) { Set(DataModel.purchaseValue, value); }
  // This minimum and the maximum below start at the same extreme values as the purchase amount
  // pair.
  int MinPurchaseValue() const { return DataModel.minPurchaseValue; }
  void SetMinPurchaseValue(int value) { Set(DataModel.minPurchaseValue, value); }
  int MaxPurchaseValue() const { return DataModel.maxPurchaseValue; }
  void SetMaxPurchaseValue(int value) { Set(DataModel.maxPurchaseValue, value); }
  int LastPurchaseValue() const { return DataModel.lastPurchaseValue; }
  void SetLastPurchaseValue(int value) { Set(DataModel.lastPurchaseValue, value); }
  // -1 until set, unlike the session start times, which begin at 0.
  std::int64_t FirstOpenDate() const { return DataModel.firstOpenDate; }
  void SetFirstOpenDate(std::int64_t value) { Set(DataModel.firstOpenDate, value); }
  std::int64_t CurrentSessionStartTime() const { return DataModel.currentSessionStartTime; }
  // Does not move the old start into LastSessionStartTime. To keep both, copy first: with 100
  // stored and a new start of 200, set the last start to 100, then the current one to 200. In the
  // reverse order the 100 is lost.
  void SetCurrentSessionStartTime(std::int64_t value) { Set(DataModel.currentSessionStartTime, value); }
  std::int64_t LastSessionStartTime() const { return DataModel.lastSessionStartTime; }
  void SetLastSessionStartTime(std::int64_t value) { Set(DataModel.lastSessionStartTime, value); }
  int Session() const { return DataModel.session; }
  void SetSession(int value) { Set(DataModel.session, value); }
  int Age() const { return DataModel.age; }
  void SetAge(int value) { Set(DataModel.age, value); }

  // The foreign edition reports purchase value, the domestic one the purchase amount.
  int GetPurchaseAmount(bool isForeign) const { return isForeign ? DataModel.purchaseValue : DataModel.UserPurchaseAmount; }
};

}  // namespace tilvane::storage
