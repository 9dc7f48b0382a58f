// The texts of the game-analytics service's events.
#pragma once

namespace tilvane::analytics {

// A resource event has a currency, an item type and an item id, and the names' endings tell which
// slot a text fills. The texts are sent as they stand, so editing one changes what is reported.
struct GAEventConstants {
  static constexpr const char* Coin = "coin";
  static constexpr const char* HeartCurrency = "heart";
  // Kept apart from "heart": infinite life is a resource of its own, while "heart" is the currency
  // of single hearts.
  static constexpr const char* InfiniteLife = "infiniteHeart";
  static constexpr const char* RainbowPowerUpCurrency = "rainbow";
  static constexpr const char* RainbowPowerUpId = "rainbow";
  static constexpr const char* BombBlasterPowerUpCurrency = "bomb";
  static constexpr const char* BombBlasterPowerUpId = "bomb";
  static constexpr const char* DoubleRocketPowerUpCurrency = "paperPln";
  static constexpr const char* DoubleRocketPowerUpId = "paperPln";
  static constexpr const char* GloveBoosterCurrency = "glove";
  static constexpr const char* GloveBoosterId = "glove";
  static constexpr const char* HammerBoosterCurrency = "hammer";
  static constexpr const char* HammerBoosterId = "hammer";
  // The one booster whose currency and item id are spelled differently, so the two constants
  // cannot stand in for each other.
  static constexpr const char* SledgehammerBoosterCurrency = "shammer";
  static constexpr const char* SledgehammerBoosterId = "s_hammer";
  static constexpr const char* BoosterItemType = "boost";
  static constexpr const char* ContinuityItemType = "continuity";
  static constexpr const char* AdditionalMovesItemType = "additionalMoves";
  static constexpr const char* RefillLifeItemType = "refillLife";
  static constexpr const char* RefillLifeItemId = "refillLife";
  static constexpr const char* UnitItemType = "unitItem";
  static constexpr const char* ItemItemType = "item";
  static constexpr const char* PlacementRewardItemType = "reward_placement";
  static constexpr const char* CompleteUnitRewardItemType = "reward_unit_complement";
  static constexpr const char* IslandTreasureRewardItemType = "reward_chest";
  static constexpr const char* DayCompleteItemType = "day_complete";
  static constexpr const char* DailyRewardItemType = "reward_daily";
  static constexpr const char* PurchaseItemType = "purchase";
  // The match ids carry no level; it is appended on sending, so on level 12 this becomes
  // "startMatch-12".
  static constexpr const char* StartMatchItemId = "startMatch";
  static constexpr const char* MatchItemId = "match";
  static constexpr const char* EndMatchItemId = "endMatch";
  // Paired with the additionalMoves type when coins are spent on extra moves.
  static constexpr const char* AdditionalMovesItemId = "movepurchase";
};

}  // namespace tilvane::analytics
