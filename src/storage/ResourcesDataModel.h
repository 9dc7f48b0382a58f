// The stored shape of the player's balances. Time stamps are binary dates of local times.
#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "app/config/PlayerPrefsDefaultValue.h"
#include "storage/BinaryDate.h"

namespace tilvane::storage {

// The initial values below are a new player's balances. The time stamps are taken when the object
// is constructed, so two models built at different moments do not start equal.
struct ResourcesDataModel {
  // The infinite periods of a new player ended a day ago, so nothing is infinite at first.
  static constexpr std::int64_t kPastStart = BinaryDate::Day + 30 * BinaryDate::Minute;
  // The start lies 1470 minutes back and the end 1440, so each default period lasted 30 minutes
  // and its start precedes its end. GetInfiniteMinutesLeft gives 0 for such an end.
  static constexpr std::int64_t kPastEnd = BinaryDate::Day;

  int stars = 0;
  // ResourcesData copies this balance into CoinsRx when it is constructed, so subscribers see the
  // starting coins without a first assignment.
  int coins = 1000;
  int cash = 0;
  // LivesRx is not filled from this field at construction; a view that needs the first value reads
  // Lives().
  int lives = 5;
  // Starts at the moment of creation.
  std::int64_t livesLastChargeTime = BinaryDate::LocalNow();
  // Each stamp reads the clock by itself, so stamps made from the same offset may differ slightly
  // and should not be tested for equality.
  std::int64_t infiniteLifeStartTime = BinaryDate::LocalNow(kPastStart);
  std::int64_t infiniteLifeEndTime = BinaryDate::LocalNow(kPastEnd);
  // This default and those of the other power-ups and of the hammer, hand and line-blast boosters
  // come from PlayerPrefsDefaultValue, so a change there alters what a new player starts with.
  int bombBlasterPowerUpCount = app::PlayerPrefsDefaultValue::BombBlasterPowerUpCount;
  std::int64_t infiniteBombBlasterStartTime = BinaryDate::LocalNow(kPastStart);
  std::int64_t infiniteBombBlasterEndTime = BinaryDate::LocalNow(kPastEnd);
  int rainbowPowerUpCount = app::PlayerPrefsDefaultValue::RainbowPowerUpCount;
  std::int64_t infiniteRainbowStartTime = BinaryDate::LocalNow(kPastStart);
  std::int64_t infiniteRainbowEndTime = BinaryDate::LocalNow(kPastEnd);
  int doubleRocketPowerUpCount = app::PlayerPrefsDefaultValue::DoubleRocketPowerUpCount;
  std::int64_t infiniteDoubleRocketStartTime = BinaryDate::LocalNow(kPastStart);
  std::int64_t infiniteDoubleRocketEndTime = BinaryDate::LocalNow(kPastEnd);
  int hammerBoosterCount = app::PlayerPrefsDefaultValue::HammerBoosterCount;
  int handBoosterCount = app::PlayerPrefsDefaultValue::HandBoosterCount;
  int lineBlastBoosterCount = app::PlayerPrefsDefaultValue::LineBlastBoosterCount;
  // Left out of GetSumOfAllBoostersAndPowerUps, which adds up the other six counts.
  int extraMoveBoosterCount = 0;
  // The counters of this group are plain totals: their setters replace the value, so the caller
  // reads the old count and adds to it.
  int bombBlasterPowerUpInventoryFailedFrequency = 0;
  int rainbowPowerUpInventoryFailedFrequency = 0;
  int doubleRocketPowerUpInventoryFailedFrequency = 0;
  int hammerBoosterInventoryFailedFrequency = 0;
  int gloveBoosterInventoryFailedFrequency = 0;
  int sledgeHammerBoosterInventoryFailedFrequency = 0;
  // Kept for the run only: a plain map is not part of the stored text.
  std::map<int, int> ExtraMoveTurnToInventoryFailedFrequency;
  int heartInventoryFailedFrequency = 0;
  // Reached through TaskInventoryFailedFrequency and its setter, whose names lack the word coin.
  int taskCoinInventoryFailedFrequency = 0;
  // The store purchases whose goods these balances hold, by purchase token: kept in the same record as the
  // balances, so that the goods and the mark that they were given are saved together.
  std::vector<std::string> grantedPurchaseTokens;

  // Names every data member except ExtraMoveTurnToInventoryFailedFrequency, which is how that map
  // stays out of the stored text. A new balance needs a line here as well as its declaration, or
  // it falls back to its initial value in the next run.
  template <class Self, class Visitor>
  static void Fields(Self& self, Visitor&& field) {
    // The visitor receives the quoted name along with the member. Renaming the member alone leaves
    // that name unchanged; changing the quoted text would part the field from values stored under
    // the old one.
    field("stars", self.stars);
    field("coins", self.coins);
    field("cash", self.cash);
    field("lives", self.lives);
    field("livesLastChargeTime", self.livesLastChargeTime);
    field("infiniteLifeStartTime", self.infiniteLifeStartTime);
    field("infiniteLifeEndTime", self.infiniteLifeEndTime);
    field("bombBlasterPowerUpCount", self.bombBlasterPowerUpCount);
    field("infiniteBombBlasterStartTime", self.infiniteBombBlasterStartTime);
    field("infiniteBombBlasterEndTime", self.infiniteBombBlasterEndTime);
    field("rainbowPowerUpCount", self.rainbowPowerUpCount);
    field("infiniteRainbowStartTime", self.infiniteRainbowStartTime);
    field("infiniteRainbowEndTime", self.infiniteRainbowEndTime);
    field("doubleRocketPowerUpCount", self.doubleRocketPowerUpCount);
    field("infiniteDoubleRocketStartTime", self.infiniteDoubleRocketStartTime);
    field("infiniteDoubleRocketEndTime", self.infiniteDoubleRocketEndTime);
    field("hammerBoosterCount", self.hammerBoosterCount);
    field("handBoosterCount", self.handBoosterCount);
    field("lineBlastBoosterCount", self.lineBlastBoosterCount);
    field("extraMoveBoosterCount", self.extraMoveBoosterCount);
    field("bombBlasterPowerUpInventoryFailedFrequency", self.bombBlasterPowerUpInventoryFailedFrequency);
    field("rainbowPowerUpInventoryFailedFrequency", self.rainbowPowerUpInventoryFailedFrequency);
    field("doubleRocketPowerUpInventoryFailedFrequency", self.doubleRocketPowerUpInventoryFailedFrequency);
    field("hammerBoosterInventoryFailedFrequency", self.hammerBoosterInventoryFailedFrequency);
    field("gloveBoosterInventoryFailedFrequency", self.gloveBoosterInventoryFailedFrequency);
    field("sledgeHammerBoosterInventoryFailedFrequency", self.sledgeHammerBoosterInventoryFailedFrequency);
    field("heartInventoryFailedFrequency", self.heartInventoryFailedFrequency);
    field("taskCoinInventoryFailedFrequency", self.taskCoinInventoryFailedFrequency);
    // Visited with the balances, so a single write of this record carries both the goods and their
    // token.
    field("grantedPurchaseTokens", self.grantedPurchaseTokens);
  }
};

}  // namespace tilvane::storage
