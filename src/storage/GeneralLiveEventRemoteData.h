// One scheduled run of a second-generation live event, as the remote configuration gives it and the
// event's local record keeps it. Each event's own record derives from it and appends its fields.
#pragma once
#include <cstdint>
#include <vector>

#include "app/config/BuildConfigs.h"

namespace tilvane::live_events {

// The run's moments as Unix seconds, and its lengths in hours.
struct EventTimingConfig {
  std::int64_t preStart = 0;
  std::int64_t start = 0;
  std::int64_t end = 0;
  double durationHours = 0;
  std::int64_t deadline = 0;
  double postActiveDurationHours = 0;

  bool operator==(const EventTimingConfig&) const = default;

  template <class Self, class Visitor>
  static void Fields(Self& self, Visitor&& field) {
    field("preStart", self.preStart);
    field("start", self.start);
    field("end", self.end);
    field("durationHours", self.durationHours);
    field("deadline", self.deadline);
    field("postActiveDurationHours", self.postActiveDurationHours);
  }
};

struct GeneralLiveEventRemoteData {
  int number = 0;
  EventTimingConfig eventTiming;
  int intervalDays = 0;  // the run repeats every so many days; 0 for a single run
  int minVersion = 0;
  std::vector<app::Market> allowedMarkets;  // empty: every market
  std::vector<app::Market> blockedMarkets;

  bool operator==(const GeneralLiveEventRemoteData&) const = default;

  template <class Self, class Visitor>
  static void Fields(Self& self, Visitor&& field) {
    field("number", self.number);
    field("eventTiming", self.eventTiming);
    field("intervalDays", self.intervalDays);
    field("minVersion", self.minVersion);
    field("allowedMarkets", self.allowedMarkets);
    field("blockedMarkets", self.blockedMarkets);
  }
};

}  // namespace tilvane::live_events
