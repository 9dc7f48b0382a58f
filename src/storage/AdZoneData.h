// One advert zone's use: when it was last used and how often today.
#pragma once
#include <cstdint>

#include "storage/BinaryDate.h"

namespace tilvane::storage {

struct AdZoneData {
  // A new zone counts as last used ten days and one second ago, so its daily limits start fresh.
  std::int64_t lastUsedTime = BinaryDate::LocalNow(10 * BinaryDate::Day + BinaryDate::Second);
  int usedInADayCount = 0;

  template <class Self, class Visitor>
  static void Fields(Self& self, Visitor&& field) {
    field("lastUsedTime", self.lastUsedTime);
    field("usedInADayCount", self.usedInADayCount);
  }
};

}  // namespace tilvane::storage
