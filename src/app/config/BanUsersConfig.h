// When a player is banned from leaderboards: every condition of at least one entry holds.
#pragma once
#include <vector>

#include "platform/json/JsonRecord.h"

namespace tilvane::app {

// The range at the foot of the file admits 0 to 6, so a new member beyond PurchaseCount needs that
// upper bound raised too.
enum class BanUsersConditionType { None = 0, Coin = 1, PurchaseSum = 2, Level = 3, Task = 4, Star = 5, PurchaseCount = 6 };

struct BanUserCondition {
  BanUsersConditionType conditionType = BanUsersConditionType::None;
  int min = 0;
  int max = 0;
};

TILVANE_JSON_RECORD(BanUserCondition) {
  f("conditionType", r.conditionType);
  f("min", r.min);
  f("max", r.max);
}

// Conditions inside one entry are joined by "and", the entries by "or": {Coin, Level} and {Star}
// as two entries match on coin and level together, or on star alone.
struct BanUserAndCondition {
  std::vector<BanUserCondition> banUserAndConditions;
};

TILVANE_JSON_RECORD(BanUserAndCondition) {
  f("banUserAndConditions", r.banUserAndConditions);
}

struct BanUsersConfig {
  std::vector<BanUserAndCondition> banUserOrConditions;
};

TILVANE_JSON_RECORD(BanUsersConfig) {
  f("banUserOrConditions", r.banUserOrConditions);
}

}  // namespace tilvane::app

TILVANE_JSON_ENUM_RANGE(tilvane::app::BanUsersConditionType, 0, 6)
