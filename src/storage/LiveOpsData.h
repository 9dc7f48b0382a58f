// The chain offer, the progressive discount, the missions event and the decorative-items offer.
// Mirrored to the server, not for guest accounts. Record and list getters return the model's own value:
// a change made through them is stored by the next save.
#pragma once
#include <cstdint>
#include <utility>
#include <vector>

#include "storage/DatabaseModel.h"
#include "storage/LiveOpsDataModel.h"

namespace tilvane::storage {

// Gives typed access to one stored record that four features share, each with its own server
// schedule and client record. Most setters hand the member and the new value to Set; the card
// append and the event number of the discount bundle write the model directly. Since the features
// live in one model, an in-place edit made for one of them can be stored by a save made for
// another.
class LiveOpsData final : public DatabaseModel<LiveOpsDataModel> {
 public:
  using DatabaseModel::DatabaseModel;
  using ServerData = live_events::LiveEventServerData;
  using ClientData = live_events::LiveEventClientData;

  // The reference names the member itself, so a caller that keeps it sees the new schedule after
  // the setter replaces the record. Take a copy to compare old with new.
  ServerData& ChainOfferLiveEventServerData() { return DataModel.chainOfferLiveEventServerData; }
  void SetChainOfferLiveEventServerData(ServerData value) {
    Set(DataModel.chainOfferLiveEventServerData, std::move(value));
  }
  ClientData& ChainOfferLiveEventClientData() { return DataModel.chainOfferLiveEventClientData; }
  void SetChainOfferLiveEventClientData(ClientData value) {
    Set(DataModel.chainOfferLiveEventClientData, std::move(value));
  }
  // May hold the same kind more than once, so its size counts appended entries and not distinct
  // kinds.
  std::vector<ChainOfferCardType>& PurchasedChainOfferCardsTypes() { return DataModel.purchasedChainOfferCardsTypes; }
  void SetPurchasedChainOfferCardsTypes(std::vector<ChainOfferCardType> value) {
    Set(DataModel.purchasedChainOfferCardsTypes, std::move(value));
  }
  // Appends the kind, also when it is already there, and saves.
  void AddPurchasedChainOfferCardsTypes(ChainOfferCardType type);
  // Is -1 on a new record, so check for a negative value before using it as an index.
  int ChainOfferCurrentPack() const { return DataModel.chainOfferCurrentPack; }
  void SetChainOfferCurrentPack(int value) { Set(DataModel.chainOfferCurrentPack, value); }
  int ChainOfferGroup() const { return DataModel.chainOfferGroup; }
  void SetChainOfferGroup(int value) { Set(DataModel.chainOfferGroup, value); }
  // Zero on a new record. The number is passed through without conversion, so the reader and the
  // writer must agree on its unit.
  std::int64_t ChainOfferFinalScenarioDateTime() const { return DataModel.chainOfferFinalScenarioDateTime; }
  void SetChainOfferFinalScenarioDateTime(std::int64_t value) { Set(DataModel.chainOfferFinalScenarioDateTime, value); }

  // The accessors spell out the feature's name, while the model members and their stored keys use
  // the short pd prefix.
  ServerData& ProgressiveDiscountLiveEventServerData() { return DataModel.pdLiveEventServerData; }
  void SetProgressiveDiscountLiveEventServerData(ServerData value) {
    Set(DataModel.pdLiveEventServerData, std::move(value));
  }
  ClientData& ProgressiveDiscountLiveEventClientData() { return DataModel.pdLiveEventClientData; }
  void SetProgressiveDiscountLiveEventClientData(ClientData value) {
    Set(DataModel.pdLiveEventClientData, std::move(value));
  }
  int ProgressiveDiscountTotalCollectedStars() const { return DataModel.pdCollectedStars; }
  void SetProgressiveDiscountTotalCollectedStars(int value) { Set(DataModel.pdCollectedStars, value); }
  // Independent of the collected total: with 12 stars collected and 8 last shown, both numbers
  // stay as they are until the setter below records 12.
  int ProgressiveDiscountPresentationLastShownTotalCollectedStars() const {
    return DataModel.pdLastShownCollectedStars;
  }
  void SetProgressiveDiscountPresentationLastShownTotalCollectedStars(int value) {
    Set(DataModel.pdLastShownCollectedStars, value);
  }
  // The bundle chosen for event `eventNumber`; -1 when none was chosen for it.
  int ProgressiveDiscountBundleIndex(int eventNumber) const {
    // Comparing the event number makes an old choice expire by itself when a new event starts.
    // With bundle 2 stored for event 7, asking for 7 gives 2 and asking for 8 gives -1, with no
    // reset needed in between.
    return DataModel.pdBundleEventNumber == eventNumber ? DataModel.pdBundleIndex : -1;
  }
  void SetProgressiveDiscountBundle(int eventNumber, int bundleIndex) {
    // Written before the call to Set, so the model already holds the matching event number when
    // Set runs. In the reverse order Set would run with the new index still paired with the
    // previous event.
    DataModel.pdBundleEventNumber = eventNumber;
    Set(DataModel.pdBundleIndex, bundleIndex);
  }

  ServerData& MissionLiveEventServerData() { return DataModel.missionLiveEventServerData; }
  void SetMissionLiveEventServerData(ServerData value) { Set(DataModel.missionLiveEventServerData, std::move(value)); }
  ClientData& MissionLiveEventClientData() { return DataModel.missionLiveEventClientData; }
  void SetMissionLiveEventClientData(ClientData value) { Set(DataModel.missionLiveEventClientData, std::move(value)); }
  int MissionIndex() const { return DataModel.missionIndex; }
  // Changes the mission index alone; the step index, both targets and the step's start time keep
  // their values until set separately.
  void SetMissionIndex(int value) { Set(DataModel.missionIndex, value); }
  int MissionStepIndex() const { return DataModel.missionStepIndex; }
  void SetMissionStepIndex(int value) { Set(DataModel.missionStepIndex, value); }
  // The submitted and collected amounts are two stored numbers, and neither setter checks or
  // adjusts the other.
  int MissionStepSubmittedTarget() const { return DataModel.missionStepSubmittedTarget; }
  void SetMissionStepSubmittedTarget(int value) { Set(DataModel.missionStepSubmittedTarget, value); }
  int MissionStepCollectedTarget() const { return DataModel.missionStepCollectedTarget; }
  void SetMissionStepCollectedTarget(int value) { Set(DataModel.missionStepCollectedTarget, value); }
  // Local ticks.
  std::int64_t MissionStepStartTime() const { return DataModel.missionStepStartTime; }
  // Expects the same local ticks as the model's default. The schedule records hold Unix seconds,
  // so a moment taken from them has to be converted first.
  void SetMissionStepStartTime(std::int64_t value) { Set(DataModel.missionStepStartTime, value); }

  ServerData& DILiveEventServerData() { return DataModel.diLiveEventServerData; }
  void SetDILiveEventServerData(ServerData value) { Set(DataModel.diLiveEventServerData, std::move(value)); }
  ClientData& DILiveEventClientData() { return DataModel.diLiveEventClientData; }
  void SetDILiveEventClientData(ClientData value) { Set(DataModel.diLiveEventClientData, std::move(value)); }
  // A plain flag that is not tied to an event number: replacing the schedule or client record
  // leaves it set, so it must be cleared explicitly to show false again.
  bool IsDIActivationScenarioShown() const { return DataModel.isDIActivationScenarioShown; }
  void SetIsDIActivationScenarioShown(bool value) { Set(DataModel.isDIActivationScenarioShown, value); }
};

}  // namespace tilvane::storage
