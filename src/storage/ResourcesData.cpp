/*
 * Applies changes to the player's balances and answers questions about them. A setter writes the
 * model, passes the new value to the matching reactive value and saves, but the order of the first
 * two steps differs between balances, which matters to subscribers that read the model back. The
 * constructor copies four stored balances into their reactive values, while the rest stay at 0
 * until first set. Reads by resource kind go through GetResourceAmount, which returns a count for
 * ordinary kinds and the minutes left for infinite ones.
 */
#include "storage/ResourcesData.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>

#include "app/services/Utils.h"
#include "storage/DatabaseModelImpl.h"

namespace tilvane::storage {

// Instantiates the base class for this model from the member definitions in DatabaseModelImpl.h,
// which is why that header is included above.
template class DatabaseModel<ResourcesDataModel>;

namespace {

// The stored numbers of the resource kinds that the shell's ResourceType does not list yet; saved data
// and authored records use these values.
constexpr auto BombBlasterPowerUp = static_cast<app::ResourceType>(2);
constexpr auto RainbowPowerUp = static_cast<app::ResourceType>(3);
constexpr auto DoubleRocketPowerUp = static_cast<app::ResourceType>(4);
constexpr auto HammerBooster = static_cast<app::ResourceType>(5);
constexpr auto HandBooster = static_cast<app::ResourceType>(6);
constexpr auto LineBlastBooster = static_cast<app::ResourceType>(7);
constexpr auto Life = static_cast<app::ResourceType>(9);
constexpr auto ExtraMoveBooster = static_cast<app::ResourceType>(13);

// A fall of the star balance larger than this is not a spend the game makes; it is refused.
constexpr int kMaxStarsDrop = 10;

}  // namespace

ResourcesData::ResourcesData(std::string key, SecurePlayerPrefs& securePlayerPrefs,
                             IServerStorage* serverStorageManager, bool syncWithServer, bool syncWithServerInGuestMode)
    : DatabaseModel(std::move(key), securePlayerPrefs, serverStorageManager, syncWithServer,
                    syncWithServerInGuestMode) {
  // The base class is constructed before this body runs, so DataModel can already be read here.
  CoinsRx.SetValue(DataModel.coins);
  HammerBoosterCountRx.SetValue(DataModel.hammerBoosterCount);
  HandBoosterCountRx.SetValue(DataModel.handBoosterCount);
  LineBlastBoosterCountRx.SetValue(DataModel.lineBlastBoosterCount);
}

// With 25 stars, 15 is accepted and 14 is refused; with 4 stars, every value from 0 up is
// accepted. Rises have no limit. A refusal is silent, so a caller that must know reads Stars()
// afterwards.
void ResourcesData::SetStars(int value) {
  // 64-bit, since a balance read from outside may sit at the bottom of the range.
  if (value < 0 || static_cast<std::int64_t>(value) < static_cast<std::int64_t>(DataModel.stars) - kMaxStarsDrop) return;
  // Written before the notification, so a subscriber that calls Stars() already gets the new
  // balance. Setting the same value again still notifies and saves.
  DataModel.stars = value;
  StarsRx.SetValueAndForceNotify(value);
  // The argument false lets the save reach the server as well; true, as in
  // RewardData::SetHasDailyReward, keeps it on the device.
  SaveJsonObject(false);
}

// Searches the whole list for an exact match, so the token must be passed just as it was recorded.
bool ResourcesData::IsPurchaseGranted(std::string_view purchaseToken) const {
  return std::ranges::find(DataModel.grantedPurchaseTokens, purchaseToken) != DataModel.grantedPurchaseTokens.end();
}

void ResourcesData::AddGrantedPurchaseToken(std::string purchaseToken) {
  // A repeated call for one purchase leaves the list as it is and saves nothing. The test has to
  // come before the move below, which gives up the token's text.
  if (purchaseToken.empty() || IsPurchaseGranted(purchaseToken)) return;
  DataModel.grantedPurchaseTokens.push_back(std::move(purchaseToken));
  SaveJsonObject(false);
}

// Subscribers are told before the field changes: when 1000 coins become 900, a subscriber receives
// 900 while Coins() still returns 1000. It should use the value it is given.
void ResourcesData::SetCoins(int value) { NotifyThenSet(DataModel.coins, CoinsRx, value); }

void ResourcesData::SetCash(int value) {
  DataModel.cash = value;
  CashRx.SetValueAndForceNotify(value);
  SaveJsonObject(false);
}

void ResourcesData::SetLives(int value) {
  // Compared with the stored balance, not with LivesRx, which is 0 until the first change: with 5
  // lives stored, setting 5 leaves LivesRx at 0.
  if (value == DataModel.lives) return;
  SetThenNotify(DataModel.lives, LivesRx, value);
}

void ResourcesData::SetExtraMoveBoosterCount(int value) {
  DataModel.extraMoveBoosterCount = value;
  ExtraMoveBoosterCountRx.SetValueAndForceNotify(value);
  SaveJsonObject(false);
}

void ResourcesData::IncrementExtraMoveTurnToInventoryFailedFrequency(int turn) {
  // A turn seen for the first time gets an entry of 0 from the map's index operator, so its first
  // count is 1.
  ++DataModel.ExtraMoveTurnToInventoryFailedFrequency[turn];
  SaveJsonObject(false);
}

int ResourcesData::GetExtraMoveTurnToInventoryFailedFrequency(int turn) const {
  const auto& counts = DataModel.ExtraMoveTurnToInventoryFailedFrequency;
  // Looked up with find, so asking about a turn that never failed adds no entry; the index
  // operator would insert one and could not be used in a const method.
  const auto found = counts.find(turn);
  return found == counts.end() ? 0 : found->second;
}

int ResourcesData::GetSumOfAllBoostersAndPowerUps() const {
  // Summed wide: counts that came from outside must not overflow the sum.
  const std::int64_t sum = std::int64_t{DataModel.bombBlasterPowerUpCount} + DataModel.rainbowPowerUpCount +
                           DataModel.doubleRocketPowerUpCount + DataModel.hammerBoosterCount +
                           DataModel.handBoosterCount + DataModel.lineBlastBoosterCount;
  // The first operand is 64-bit and the additions run left to right, so each step is wide. Six
  // counts of 2147483647 add up to 12884901882, which is then cut to 2147483647 rather than
  // wrapping in the cast.
  return static_cast<int>(std::clamp<std::int64_t>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// With 90 seconds left, 1.5 rounds to 2; with 150 seconds, 2.5 also rounds to 2. With 30 seconds
// left, 0.5 rounds to 0, so a result of 0 does not prove that the period is over. An end in the
// past gives a negative number, which is raised to 0.
int ResourcesData::GetInfiniteMinutesLeft(std::int64_t endTime) {
  const app::DateTime end = BinaryDate::ToDateTime(endTime);
  // The local clock is used because the stored ends are local times; a universal time here would
  // shift the result by the zone's offset.
  const app::DateTime now = app::DateTime::Now();
  const double minutes =
      static_cast<double>(end.Ticks - now.Ticks) / static_cast<double>(app::DateTime::TicksPerSecond * 60);
  // Halves go to the even neighbour (the default rounding mode).
  const double rounded = std::nearbyint(minutes);
  // A stored end far in the future must not overflow the minutes.
  return static_cast<int>(std::clamp(rounded, 0.0, static_cast<double>(std::numeric_limits<int>::max())));
}

// Works in two steps: the switch handles the kinds that ResourceType names, and the comparisons
// below it handle those known here only by number. A kind found in neither gives 0, the same
// answer as an empty balance.
int ResourcesData::GetResourceAmount(app::ResourceType resourceType) const {
  switch (resourceType) {
    case app::ResourceType::Star: return DataModel.stars;
    case app::ResourceType::Coin: return DataModel.coins;
    case app::ResourceType::Cash: return DataModel.cash;
    // The four infinite kinds return minutes, worked out afresh from the clock at each call, so
    // two calls may differ though nothing was set.
    case app::ResourceType::InfiniteLife: return GetInfiniteMinutesLeft(DataModel.infiniteLifeEndTime);
    case app::ResourceType::InfiniteBombBlaster: return GetInfiniteMinutesLeft(DataModel.infiniteBombBlasterEndTime);
    case app::ResourceType::InfiniteRainbow: return GetInfiniteMinutesLeft(DataModel.infiniteRainbowEndTime);
    case app::ResourceType::InfiniteDoubleRocket: return GetInfiniteMinutesLeft(DataModel.infiniteDoubleRocketEndTime);
    default: break;
  }
  if (resourceType == BombBlasterPowerUp) return DataModel.bombBlasterPowerUpCount;
  if (resourceType == RainbowPowerUp) return DataModel.rainbowPowerUpCount;
  if (resourceType == DoubleRocketPowerUp) return DataModel.doubleRocketPowerUpCount;
  if (resourceType == HammerBooster) return DataModel.hammerBoosterCount;
  if (resourceType == HandBooster) return DataModel.handBoosterCount;
  if (resourceType == LineBlastBooster) return DataModel.lineBlastBoosterCount;
  if (resourceType == Life) return DataModel.lives;
  if (resourceType == ExtraMoveBooster) return DataModel.extraMoveBoosterCount;
  return 0;  // None, the season-pass ticket without its data, map scenarios, the reward-pass ticket
}

}  // namespace tilvane::storage
