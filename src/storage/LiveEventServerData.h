// The server's schedule of one live event, as the event's data object keeps it (nested in the saved
// model). A new record is all zeros. The four moments are Unix seconds, held in 64 bits: they are read
// from the same JSON numbers older saved files hold.
#pragma once
#include <cstdint>

namespace tilvane::live_events {

struct LiveEventServerData {
  int number = 0;
  bool isLive = false;
  std::int64_t preStartTime = 0;
  std::int64_t startTime = 0;
  std::int64_t endTime = 0;
  int duration = 0;
  std::int64_t deadline = 0;
  int postActiveDuration = 0;
  int minVersion = 0;

  bool operator==(const LiveEventServerData&) const = default;

  // The stored fields, in their stored order (read and written by the player data store's record JSON).
  template <class Self, class Visitor>
  static void Fields(Self& self, Visitor&& field) {
    field("number", self.number);
    field("isLive", self.isLive);
    field("preStartTime", self.preStartTime);
    field("startTime", self.startTime);
    field("endTime", self.endTime);
    field("duration", self.duration);
    field("deadline", self.deadline);
    field("postActiveDuration", self.postActiveDuration);
    field("minVersion", self.minVersion);
  }
};

}  // namespace tilvane::live_events
