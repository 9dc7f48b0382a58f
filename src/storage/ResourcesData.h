// The player's balances: stars, coins, cash, lives, power-ups and boosters, the infinite periods, and
// how often the player lacked an item. Mirrored to the server, also for guest accounts. The economy's
// resource manager is the one writer; views read and subscribe.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "app/config/ResourceType.h"
#include "platform/rx/ReactiveProperty.h"
#include "storage/DatabaseModel.h"
#include "storage/ResourcesDataModel.h"

namespace tilvane::storage {

class ResourcesData final : public DatabaseModel<ResourcesDataModel> {
 public:
  // The reactive values of coins and of the hammer, hand and line-blast boosters start at the stored
  // balance; the others start at 0 and follow later assignments only.
  ResourcesData(std::string key, SecurePlayerPrefs& securePlayerPrefs, IServerStorage* serverStorageManager,
                bool syncWithServer, bool syncWithServerInGuestMode);

  rx::ReactiveProperty<int> StarsRx;
  rx::ReactiveProperty<int> CoinsRx;
  rx::ReactiveProperty<int> CashRx;
  rx::ReactiveProperty<int> LivesRx;
  rx::ReactiveProperty<int> BombBlasterPowerUpCountRx;
  rx::ReactiveProperty<int> RainbowPowerUpCountRx;
  rx::ReactiveProperty<int> DoubleRocketPowerUpCountRx;
  rx::ReactiveProperty<int> HammerBoosterCountRx;
  rx::ReactiveProperty<int> HandBoosterCountRx;
  rx::ReactiveProperty<int> LineBlastBoosterCountRx;
  rx::ReactiveProperty<int> ExtraMoveBoosterCountRx;

  int Stars() const { return DataModel.stars; }
  // Ignores a negative value and a drop of more than 10 below the balance (both change and save nothing).
  void SetStars(int value);
  int Coins() const { return DataModel.coins; }
  void SetCoins(int value);
  int Cash() const { return DataModel.cash; }
  void SetCash(int value);
  int Lives() const { return DataModel.lives; }
  // An unchanged value neither notifies nor saves.
  void SetLives(int value);

  // Binary dates.
  std::int64_t LivesLastChargeTime() const { return DataModel.livesLastChargeTime; }
  void SetLivesLastChargeTime(std::int64_t value) { Set(DataModel.livesLastChargeTime, value); }
  std::int64_t InfiniteLifeStartTime() const { return DataModel.infiniteLifeStartTime; }
  void SetInfiniteLifeStartTime(std::int64_t value) { Set(DataModel.infiniteLifeStartTime, value); }
  std::int64_t InfiniteLifeEndTime() const { return DataModel.infiniteLifeEndTime; }
  void SetInfiniteLifeEndTime(std::int64_t value) { Set(DataModel.infiniteLifeEndTime, value); }
  std::int64_t InfiniteBombBlasterStartTime() const { return DataModel.infiniteBombBlasterStartTime; }
  void SetInfiniteBombBlasterStartTime(std::int64_t value) { Set(DataModel.infiniteBombBlasterStartTime, value); }
  std::int64_t InfiniteBombBlasterEndTime() const { return DataModel.infiniteBombBlasterEndTime; }
  void SetInfiniteBombBlasterEndTime(std::int64_t value) { Set(DataModel.infiniteBombBlasterEndTime, value); }
  std::int64_t InfiniteRainbowStartTime() const { return DataModel.infiniteRainbowStartTime; }
  void SetInfiniteRainbowStartTime(std::int64_t value) { Set(DataModel.infiniteRainbowStartTime, value); }
  std::int64_t InfiniteRainbowEndTime() const { return DataModel.infiniteRainbowEndTime; }
  void SetInfiniteRainbowEndTime(std::int64_t value) { Set(DataModel.infiniteRainbowEndTime, value); }
  std::int64_t InfiniteDoubleRocketStartTime() const { return DataModel.infiniteDoubleRocketStartTime; }
  void SetInfiniteDoubleRocketStartTime(std::int64_t value) { Set(DataModel.infiniteDoubleRocketStartTime, value); }
  std::int64_t InfiniteDoubleRocketEndTime() const { return DataModel.infiniteDoubleRocketEndTime; }
  void SetInfiniteDoubleRocketEndTime(std::int64_t value) { Set(DataModel.infiniteDoubleRocketEndTime, value); }

  int BombBlasterPowerUpCount() const { return DataModel.bombBlasterPowerUpCount; }
  void SetBombBlasterPowerUpCount(int value) { SetThenNotify(DataModel.bombBlasterPowerUpCount, BombBlasterPowerUpCountRx, value); }
  int RainbowPowerUpCount() const { return DataModel.rainbowPowerUpCount; }
  void SetRainbowPowerUpCount(int value) { SetThenNotify(DataModel.rainbowPowerUpCount, RainbowPowerUpCountRx, value); }
  int DoubleRocketPowerUpCount() const { return DataModel.doubleRocketPowerUpCount; }
  void SetDoubleRocketPowerUpCount(int value) {
    SetThenNotify(DataModel.doubleRocketPowerUpCount, DoubleRocketPowerUpCountRx, value);
  }
  int HammerBoosterCount() const { return DataModel.hammerBoosterCount; }
  void SetHammerBoosterCount(int value) { NotifyThenSet(DataModel.hammerBoosterCount, HammerBoosterCountRx, value); }
  int HandBoosterCount() const { return DataModel.handBoosterCount; }
  void SetHandBoosterCount(int value) { NotifyThenSet(DataModel.handBoosterCount, HandBoosterCountRx, value); }
  int LineBlastBoosterCount() const { return DataModel.lineBlastBoosterCount; }
  void SetLineBlastBoosterCount(int value) { NotifyThenSet(DataModel.lineBlastBoosterCount, LineBlastBoosterCountRx, value); }
  int ExtraMoveBoosterCount() const { return DataModel.extraMoveBoosterCount; }
  void SetExtraMoveBoosterCount(int value);

  int BombBlasterPowerUpInventoryFailedFrequency() const { return DataModel.bombBlasterPowerUpInventoryFailedFrequency; }
  void SetBombBlasterPowerUpInventoryFailedFrequency(int value) {
    Set(DataModel.bombBlasterPowerUpInventoryFailedFrequency, value);
  }
  int RainbowPowerUpInventoryFailedFrequency() const { return DataModel.rainbowPowerUpInventoryFailedFrequency; }
  void SetRainbowPowerUpInventoryFailedFrequency(int value) { Set(DataModel.rainbowPowerUpInventoryFailedFrequency, value); }
  int DoubleRocketPowerUpInventoryFailedFrequency() const { return DataModel.doubleRocketPowerUpInventoryFailedFrequency; }
  void SetDoubleRocketPowerUpInventoryFailedFrequency(int value) {
    Set(DataModel.doubleRocketPowerUpInventoryFailedFrequency, value);
  }
  int HammerBoosterInventoryFailedFrequency() const { return DataModel.hammerBoosterInventoryFailedFrequency; }
  void SetHammerBoosterInventoryFailedFrequency(int value) { Set(DataModel.hammerBoosterInventoryFailedFrequency, value); }
  int GloveBoosterInventoryFailedFrequency() const { return DataModel.gloveBoosterInventoryFailedFrequency; }
  void SetGloveBoosterInventoryFailedFrequency(int value) { Set(DataModel.gloveBoosterInventoryFailedFrequency, value); }
  int SledgeHammerBoosterInventoryFailedFrequency() const { return DataModel.sledgeHammerBoosterInventoryFailedFrequency; }
  void SetSledgeHammerBoosterInventoryFailedFrequency(int value) {
    Set(DataModel.sledgeHammerBoosterInventoryFailedFrequency, value);
  }
  int HeartInventoryFailedFrequency() const { return DataModel.heartInventoryFailedFrequency; }
  void SetHeartInventoryFailedFrequency(int value) { Set(DataModel.heartInventoryFailedFrequency, value); }
  int TaskInventoryFailedFrequency() const { return DataModel.taskCoinInventoryFailedFrequency; }
  void SetTaskInventoryFailedFrequency(int value) { Set(DataModel.taskCoinInventoryFailedFrequency, value); }

  // The store purchases whose goods were given (see the model). Add one while the goods' saves are held
  // (HoldSaves), so that both reach the device in one write.
  const std::vector<std::string>& GrantedPurchaseTokens() const { return DataModel.grantedPurchaseTokens; }
  bool IsPurchaseGranted(std::string_view purchaseToken) const;
  void AddGrantedPurchaseToken(std::string purchaseToken);

  // Counted for this run only (the map is not stored).
  void IncrementExtraMoveTurnToInventoryFailedFrequency(int turn);
  int GetExtraMoveTurnToInventoryFailedFrequency(int turn) const;

  // The three power-ups and the three boosters; extra moves are not counted.
  int GetSumOfAllBoostersAndPowerUps() const;

  // The balance of a resource; an infinite kind gives the minutes left of its period. The season-pass
  // ticket reads 0 here: use the overload with the season pass's data.
  int GetResourceAmount(app::ResourceType resourceType) const;
  // The same, with the season-pass golden ticket read from the season pass's data (1 when it is bought;
  // 0 when there is no data).
  template <class TSeasonPassData>
  int GetResourceAmount(app::ResourceType resourceType, const TSeasonPassData* seasonPassData) const {
    if (resourceType == SeasonPassGoldenTicketType)
      return seasonPassData != nullptr && seasonPassData->IsSeasonPassGoldenTicketPurchased() ? 1 : 0;
    return GetResourceAmount(resourceType);
  }

  // Minutes from now to the end of an infinite period given as a binary date, rounded half to even,
  // never below 0.
  static int GetInfiniteMinutesLeft(std::int64_t endTime);

 private:
  static constexpr auto SeasonPassGoldenTicketType = static_cast<app::ResourceType>(14);

  void SetThenNotify(int& field, rx::ReactiveProperty<int>& reactive, int value) {
    field = value;
    reactive.SetValue(value);
    SaveJsonObject(false);
  }
  void NotifyThenSet(int& field, rx::ReactiveProperty<int>& reactive, int value) {
    reactive.SetValue(value);
    field = value;
    SaveJsonObject(false);
  }
};

}  // namespace tilvane::storage
