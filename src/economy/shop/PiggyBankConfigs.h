// The piggy bank's configuration: the level it starts at and its packs, one active at a time.
#pragma once
#include <string>
#include <vector>

namespace tilvane::economy {

struct PiggyBankPack {
  // For how many piggy-bank purchases the pack stays the active one.
  int frequency = 0;
  int coinMin = 0;
  int coinMax = 0;
  int multiplyFactor = 1;
  std::string sku;
  std::string packageId;

  template <class Self, class Visitor>
  static void Fields(Self& self, Visitor&& field) {
    field("frequency", self.frequency);
    field("coinMin", self.coinMin);
    field("coinMax", self.coinMax);
    field("multiplyFactor", self.multiplyFactor);
    field("sku", self.sku);
    field("packageId", self.packageId);
  }
};

struct PiggyBankConfigs {
  int activationMinimumLevel = 0;
  std::vector<PiggyBankPack> packs;

  template <class Self, class Visitor>
  static void Fields(Self& self, Visitor&& field) {
    field("activationMinimumLevel", self.activationMinimumLevel);
    field("packs", self.packs);
  }
};

}  // namespace tilvane::economy
