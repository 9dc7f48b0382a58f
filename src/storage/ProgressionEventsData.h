// The parrot event, the cat event, the rocket cannon and the fashion-game event. Mirrored to the server,
// not for guest accounts. Record getters return the model's own value: a change made through them is
// stored by the next save.
#pragma once
#include <cstdint>
#include <string>
#include <utility>

#include "app/services/DateTime.h"
#include "platform/rx/ReactiveProperty.h"
#include "storage/DatabaseModel.h"
#include "storage/ProgressionEventsDataModel.h"

namespace tilvane::storage {

class ProgressionEventsData final : public DatabaseModel<ProgressionEventsDataModel> {
 public:
  using ServerData = live_events::LiveEventServerData;
  using ClientData = live_events::LiveEventClientData;

  ProgressionEventsData(std::string key, SecurePlayerPrefs& securePlayerPrefs, IServerStorage* serverStorageManager,
                        bool syncWithServer, bool syncWithServerInGuestMode);

  // Told of every assignment of the flowers, also of an unchanged count; 0 until the first one.
  rx::ReactiveProperty<int> CatEventFlowersRx{0};
  // The flowers' recharge start as a date, kept with the stored value by its setter. A read of the model
  // from the server does not refresh it.
  app::DateTime CatEventFlowersChargeStartTimeObject;

  ServerData& ParrotLiveEventServerData() { return DataModel.parrotLiveEventServerData; }
  void SetParrotLiveEventServerData(ServerData value) { Set(DataModel.parrotLiveEventServerData, std::move(value)); }
  ClientData& ParrotLiveEventClientData() { return DataModel.parrotLiveEventClientData; }
  void SetParrotLiveEventClientData(ClientData value) { Set(DataModel.parrotLiveEventClientData, std::move(value)); }
  bool IsParrotTutorialDone() const { return DataModel.isParrotTutorialDone; }
  void SetIsParrotTutorialDone(bool value) { Set(DataModel.isParrotTutorialDone, value); }
  int ParrotStep() const { return DataModel.parrotEventRealStep; }
  void SetParrotStep(int value) { Set(DataModel.parrotEventRealStep, value); }

  ServerData& CatLiveEventServerData() { return DataModel.catLiveEventServerData; }
  void SetCatLiveEventServerData(ServerData value) { Set(DataModel.catLiveEventServerData, std::move(value)); }
  ClientData& CatLiveEventClientData() { return DataModel.catLiveEventClientData; }
  void SetCatLiveEventClientData(ClientData value) { Set(DataModel.catLiveEventClientData, std::move(value)); }
  int CatEventStep() const { return DataModel.catEventStep; }
  void SetCatEventStep(int value) { Set(DataModel.catEventStep, value); }
  int CatEventLastSubmittedStep() const { return DataModel.catEventLastSubmittedStep; }
  void SetCatEventLastSubmittedStep(int value) { Set(DataModel.catEventLastSubmittedStep, value); }
  int CatEventLastRewardedStep() const { return DataModel.catEventLastRewardedStep; }
  void SetCatEventLastRewardedStep(int value) { Set(DataModel.catEventLastRewardedStep, value); }
  int CatEventLevelPack() const { return DataModel.catEventLevelPack; }
  void SetCatEventLevelPack(int value) { Set(DataModel.catEventLevelPack, value); }
  int CatEventFlowers() const { return DataModel.catEventFlowers; }
  // Stores, tells CatEventFlowersRx even when unchanged, saves.
  void SetCatEventFlowers(int value);
  // Binary date.
  std::int64_t CatEventFlowersChargeStartTime() const { return DataModel.catEventFlowersChargeStartTime; }
  // Stores, keeps CatEventFlowersChargeStartTimeObject with it, saves.
  void SetCatEventFlowersChargeStartTime(std::int64_t value);
  int CatEventAttempts() const { return DataModel.catEventAttempts; }
  void SetCatEventAttempts(int value) { Set(DataModel.catEventAttempts, value); }
  bool IsCatTutorialDone() const { return DataModel.isCatTutorialDone; }
  void SetIsCatTutorialDone(bool value) { Set(DataModel.isCatTutorialDone, value); }

  ServerData& RocketCannonLiveEventServerData() { return DataModel.rocketCannonLiveEventServerData; }
  void SetRocketCannonLiveEventServerData(ServerData value) {
    Set(DataModel.rocketCannonLiveEventServerData, std::move(value));
  }
  ClientData& RocketCannonLiveEventClientData() { return DataModel.rocketCannonLiveEventClientData; }
  void SetRocketCannonLiveEventClientData(ClientData value) {
    Set(DataModel.rocketCannonLiveEventClientData, std::move(value));
  }
  int ConsecutiveWinsCount() const { return DataModel.consecutiveWinsCount; }
  void SetConsecutiveWinsCount(int value) { Set(DataModel.consecutiveWinsCount, value); }
  bool RocketCannonFirst() const { return DataModel.rocketCannonFirst; }
  void SetRocketCannonFirst(bool value) { Set(DataModel.rocketCannonFirst, value); }

  ServerData& FashionGameLiveEventServerData() { return DataModel.fashionGameLiveEventServerData; }
  void SetFashionGameLiveEventServerData(ServerData value) {
    Set(DataModel.fashionGameLiveEventServerData, std::move(value));
  }
  ClientData& FashionGameLiveEventClientData() { return DataModel.fashionGameLiveEventClientData; }
  void SetFashionGameLiveEventClientData(ClientData value) {
    Set(DataModel.fashionGameLiveEventClientData, std::move(value));
  }
  int LastHintedCashAmount() const { return DataModel.lastHintedCashAmount; }
  void SetLastHintedCashAmount(int value) { Set(DataModel.lastHintedCashAmount, value); }
  bool ShouldShowCashHint() const { return DataModel.shouldShowCashHint; }
  void SetShouldShowCashHint(bool value) { Set(DataModel.shouldShowCashHint, value); }

 private:
  // Runs once, at construction.
  void InitializeData();
};

}  // namespace tilvane::storage
