// Packages a feature may offer, each placed in a price segment by the monetization formula's result: the
// domestic edition reads the factor range, the foreign one the value range.
#pragma once
#include <string>
#include <vector>

#include "platform/json/JsonRecord.h"

namespace tilvane::app {

// One package in a segment; packageId is a ShopPackage.UniqueId.
struct PurchasablePackage {
  int minFactor = 0;
  int maxFactor = 0;
  int minValue = 0;
  int maxValue = 0;
  std::string packageId;
};

TILVANE_JSON_RECORD(PurchasablePackage) {
  f("minFactor", r.minFactor);
  f("maxFactor", r.maxFactor);
  f("minValue", r.minValue);
  f("maxValue", r.maxValue);
  f("packageId", r.packageId);
}

// A group of packages offered together in one segment.
struct PurchasablePackages {
  int minFactor = 0;
  int maxFactor = 0;
  int minValue = 0;
  int maxValue = 0;
  std::vector<std::string> packageIds;
};

TILVANE_JSON_RECORD(PurchasablePackages) {
  f("minFactor", r.minFactor);
  f("maxFactor", r.maxFactor);
  f("minValue", r.minValue);
  f("maxValue", r.maxValue);
  f("packageIds", r.packageIds);
}

// The segment for a formula result: the first record whose range holds the value; above every range, the
// first with the largest upper bound; otherwise the first with the smallest lower bound. Null for no records.
template <class Segment>
const Segment* GetSegmentPackage(int value, const std::vector<Segment>& segments, bool isForeign) {
  if (segments.empty()) return nullptr;
  auto lower = [isForeign](const Segment& s) { return isForeign ? s.minValue : s.minFactor; };
  auto upper = [isForeign](const Segment& s) { return isForeign ? s.maxValue : s.maxFactor; };
  const Segment* largest = &segments.front();
  const Segment* smallest = &segments.front();
  for (const Segment& s : segments) {
    if (value >= lower(s) && value <= upper(s)) return &s;
    if (upper(s) > upper(*largest)) largest = &s;
    if (lower(s) < lower(*smallest)) smallest = &s;
  }
  return value >= upper(*largest) ? largest : smallest;
}

}  // namespace tilvane::app
