// One local notification: its id, priority, when it may come and the texts it may show.
#pragma once
#include <string>
#include <vector>

#include "app/config/LocalizedFields.h"
#include "app/config/NotificationTime.h"
#include "platform/json/JsonRecord.h"

namespace tilvane::app {

// Describes one local notification as data read from JSON: the texts and icons it can show, when
// it may come and how far it may bend its group's limits. NotificationConfig ties these parts
// together, and other configs list it directly or wrap it with a condition of their own.
struct NotificationContent {
  LocalizationEntry title;
  LocalizationEntry body;
  std::string largeIcon;
  std::string smallIcon;
};

TILVANE_JSON_RECORD(NotificationContent) {
  f("title", r.title);
  f("body", r.body);
  f("largeIcon", r.largeIcon);
  f("smallIcon", r.smallIcon);
}

struct NotificationTimeConstraints {
  float initialDelayLimitIgnorance = 0.0f;  // share of the group's minInitialDelay this notification may ignore
  float notificationIntervalLimitIgnorance = 0.0f;
  bool ignoreSectionCountLimit = false;
  // Left in mode None, this runs from the session stop to one year later, whatever start and stop
  // hold.
  NotificationTimeRange timeRange;
  std::vector<NotificationHourRange> hourRanges;
};

TILVANE_JSON_RECORD(NotificationTimeConstraints) {
  f("initialDelayLimitIgnorance", r.initialDelayLimitIgnorance, json::Check::Fraction);
  f("notificationIntervalLimitIgnorance", r.notificationIntervalLimitIgnorance, json::Check::Fraction);
  f("ignoreSectionCountLimit", r.ignoreSectionCountLimit);
  f("timeRange", r.timeRange);
  f("hourRanges", r.hourRanges);
}

struct NotificationConfig {
  int id = 0;
  int priority = 0;
  NotificationTimeConstraints timeConstraints;
  std::vector<NotificationContent> contentVariations;
};

TILVANE_JSON_RECORD(NotificationConfig) {
  f("id", r.id);
  f("priority", r.priority);
  f("timeConstraints", r.timeConstraints);
  f("contentVariations", r.contentVariations);
}

}  // namespace tilvane::app
