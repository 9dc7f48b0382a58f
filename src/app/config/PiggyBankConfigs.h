// The piggy bank: when it is active and its packs, each the active one for a number of piggy-bank purchases.
#pragma once
#include <string>
#include <vector>

#include "platform/json/JsonRecord.h"

namespace tilvane::app {

struct PiggyBankPack {
  int frequency = 0;  // piggy-bank purchases for which the pack stays the active one
  int coinMin = 0;  // coins needed before the bank can be bought
  int coinMax = 0;  // capacity: the bank is full at it
  int multiplyFactor = 0;  // coins added per won level are multiplied by it
  std::string sku;
  std::string packageId;
};

TILVANE_JSON_RECORD(PiggyBankPack) {
  f("frequency", r.frequency, json::Check::NonNegative);
  f("coinMin", r.coinMin, json::Check::NonNegative);
  f("coinMax", r.coinMax, json::Check::NonNegative);
  f("multiplyFactor", r.multiplyFactor, json::Check::NonNegative);
  f("sku", r.sku);
  f("packageId", r.packageId);
}

struct PiggyBankConfigs {
  int activationMinimumLevel = 0;
  std::vector<PiggyBankPack> packs;

  // The first pack whose running sum of frequencies exceeds the piggy banks bought; the last one after that.
  const PiggyBankPack* GetActivePack(int piggyBanksBought) const {
    int sum = 0;
    for (const PiggyBankPack& pack : packs) {
      sum += pack.frequency;
      if (sum > piggyBanksBought) return &pack;
    }
    return packs.empty() ? nullptr : &packs.back();
  }
};

TILVANE_JSON_RECORD(PiggyBankConfigs) {
  f("activationMinimumLevel", r.activationMinimumLevel, json::Check::NonNegative);
  f("packs", r.packs);
}

}  // namespace tilvane::app
