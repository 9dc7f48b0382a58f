// What the device remembers of one live event's run: which run it last saw and its phase. A new record
// is all zeros and false.
#pragma once
#include <cstdint>

namespace tilvane::live_events {

struct LiveEventClientData {
  int lastEventNumber = 0;
  bool isActive = false;
  bool isPreActive = false;
  bool isPostActive = false;
  std::int64_t startTime = 0;
  int duration = 0;
  int postActiveDuration = 0;

  bool operator==(const LiveEventClientData&) const = default;

  template <class Self, class Visitor>
  static void Fields(Self& self, Visitor&& field) {
    field("lastEventNumber", self.lastEventNumber);
    field("isActive", self.isActive);
    field("isPreActive", self.isPreActive);
    field("isPostActive", self.isPostActive);
    field("startTime", self.startTime);
    field("duration", self.duration);
    field("postActiveDuration", self.postActiveDuration);
  }
};

}  // namespace tilvane::live_events
