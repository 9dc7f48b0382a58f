// The lucky bet: coins paid to multiply a level's reward.
#pragma once
#include "platform/json/JsonRecord.h"

namespace tilvane::app {

struct LuckyBetConfig {
  int betCoefficient = 2;
  int coinPriceCount = 0;
  int unlockLevel = 0;
};

TILVANE_JSON_RECORD(LuckyBetConfig) {
  f("betCoefficient", r.betCoefficient, json::Check::Positive);
  f("coinPriceCount", r.coinPriceCount, json::Check::NonNegative);
  f("unlockLevel", r.unlockLevel, json::Check::NonNegative);
}

}  // namespace tilvane::app
