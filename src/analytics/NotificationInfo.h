// One candidate notification: what a provider proposes to the scheduler for the current run.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "app/config/NotificationConfig.h"
#include "app/config/NotificationsConfig.h"

namespace tilvane::analytics {

struct NotificationInfo {
  // Both point into the notifications configuration, which lives as long as the application.
  const app::NotificationConfig* config = nullptr;
  const app::NotificationGroupConfig* cohortConfig = nullptr;
  // Formatted into the title and body as {0}, {1}...; empty when the provider gives none.
  std::vector<std::string> textArguments;
  // The provider's own earliest and latest local time.
  std::optional<app::NotificationInstant> startConstraint;
  std::optional<app::NotificationInstant> stopConstraint;
};

}  // namespace tilvane::analytics
