// What the shop sells and what the economy hands out: extra-move offers, the lives and ticket refills, island
// treasures, the 7-day daily rewards and the welcome-back rewards.
#pragma once
#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "app/config/ShopItem.h"
#include "app/config/ShopPackage.h"
#include "board/model/data/ExplosionType.h"
#include "platform/json/JsonRecord.h"

namespace tilvane::app {

// An offer to continue a lost level: moves and explosives for coins.
struct ExtraMoveOffer {
  int Price = 0;
  int Moves = 0;
  std::vector<board::ExplosionType> explosiveItemTypes;
};

TILVANE_JSON_RECORD(ExtraMoveOffer) {
  f("Price", r.Price, json::Check::NonNegative);
  f("Moves", r.Moves, json::Check::NonNegative);
  f("explosiveItemTypes", r.explosiveItemTypes);
}

struct PurchasableItem {
  std::string Name;
  std::string Description;
  int Price = 0;
  std::vector<ShopItem> Items;
};

TILVANE_JSON_RECORD(PurchasableItem) {
  f("Name", r.Name);
  f("Description", r.Description);
  f("Price", r.Price, json::Check::NonNegative);
  f("Items", r.Items);
}

// A treasure for the levels from StartLevelNumber to StartLevelNumber + Steps, both inclusive.
struct IslandTreasureData {
  std::string Id;
  int StartLevelNumber = 0;
  int Steps = 0;
  std::vector<ShopItem> RewardItems;
};

TILVANE_JSON_RECORD(IslandTreasureData) {
  f("Id", r.Id);
  f("StartLevelNumber", r.StartLevelNumber, json::Check::NonNegative);
  f("Steps", r.Steps, json::Check::NonNegative);
  f("RewardItems", r.RewardItems);
}

struct DailyRewardData {
  int Day = 0;
  std::vector<ShopItem> RewardItems;
};

TILVANE_JSON_RECORD(DailyRewardData) {
  f("Day", r.Day);
  f("RewardItems", r.RewardItems);
}

struct WelcomeBackReward {
  int gameVisitTimeMinLimit = 0;
  int gameVisitTimeMaxLimit = 0;
  std::vector<ShopItem> RewardItems;
};

TILVANE_JSON_RECORD(WelcomeBackReward) {
  f("gameVisitTimeMinLimit", r.gameVisitTimeMinLimit);
  f("gameVisitTimeMaxLimit", r.gameVisitTimeMaxLimit);
  f("RewardItems", r.RewardItems);
}

struct ShopPackages {
  std::vector<ExtraMoveOffer> ExtraMoveOffers;
  PurchasableItem HammerBoosterOffer;
  PurchasableItem HandBoosterOffer;
  PurchasableItem LineBlastBoosterOffer;
  PurchasableItem BombBlasterPowerUp;
  PurchasableItem RainbowPowerUp;
  PurchasableItem DoubleRocketPowerUp;
  ShopPackage LifeOffer;
  ShopPackage NLTicketOffer;
  std::string testPackageSku;
  std::string testPackageId;
  std::vector<IslandTreasureData> IslandTreasures;
  std::vector<DailyRewardData> DailyRewards;
  WelcomeBackReward WelcomeBackReward1;
  WelcomeBackReward WelcomeBackReward2;
  WelcomeBackReward WelcomeBackReward3;
  int alternativePaymentNotifMinLevel = 0;

  static constexpr std::size_t DailyRewardCycle = 7;

  // The offer of the n-th continue of a level (from 1): entry n-1 while n is below the list's length, else the
  // last entry. The list is never empty (checked at load).
  const ExtraMoveOffer& GetExtraMove(int continueNumber) const {
    const auto n = static_cast<std::size_t>(std::max(continueNumber, 1));
    return n < ExtraMoveOffers.size() ? ExtraMoveOffers[n - 1] : ExtraMoveOffers.back();
  }

  // The reward at the player's days-in-a-row count; the eighth day in a row is the first again.
  const DailyRewardData& GetDailyReward(int daysInARow) const {
    const auto day = static_cast<std::size_t>(((daysInARow % 7) + 7) % 7);
    return DailyRewards[day];
  }

  // After more than 7 days away: the first reward up to 13 days, the second up to 20, the third beyond.
  const WelcomeBackReward* GetWelcomeBackReward(double daysAway) const {
    if (daysAway <= 7) return nullptr;
    if (daysAway <= 13) return &WelcomeBackReward1;
    if (daysAway <= 20) return &WelcomeBackReward2;
    return &WelcomeBackReward3;
  }

  // The first treasure whose level range holds the level.
  const IslandTreasureData* GetIslandTreasure(int level) const {
    for (const IslandTreasureData& t : IslandTreasures)
      if (level >= t.StartLevelNumber && level <= t.StartLevelNumber + t.Steps) return &t;
    return nullptr;
  }

  // The lookups above index these lists: a shipped record must cover them.
  template <class Reader>
  friend void CheckRecord(Reader& reader, const ShopPackages& packages) {
    if (packages.ExtraMoveOffers.empty()) reader.FailAt("ExtraMoveOffers", "the list is empty");
    if (packages.DailyRewards.size() < DailyRewardCycle)
      reader.FailAt("DailyRewards", std::to_string(packages.DailyRewards.size()) + " entries; a week needs 7");
  }
};

TILVANE_JSON_RECORD(ShopPackages) {
  f("ExtraMoveOffers", r.ExtraMoveOffers);
  f("HammerBoosterOffer", r.HammerBoosterOffer);
  f("HandBoosterOffer", r.HandBoosterOffer);
  f("LineBlastBoosterOffer", r.LineBlastBoosterOffer);
  f("BombBlasterPowerUp", r.BombBlasterPowerUp);
  f("RainbowPowerUp", r.RainbowPowerUp);
  f("DoubleRocketPowerUp", r.DoubleRocketPowerUp);
  f("LifeOffer", r.LifeOffer);
  f("NLTicketOffer", r.NLTicketOffer);
  f("testPackageSku", r.testPackageSku);
  f("testPackageId", r.testPackageId);
  f("IslandTreasures", r.IslandTreasures);
  f("DailyRewards", r.DailyRewards);
  f("WelcomeBackReward1", r.WelcomeBackReward1);
  f("WelcomeBackReward2", r.WelcomeBackReward2);
  f("WelcomeBackReward3", r.WelcomeBackReward3);
  f("alternativePaymentNotifMinLevel", r.alternativePaymentNotifMinLevel, json::Check::NonNegative);
}

}  // namespace tilvane::app
