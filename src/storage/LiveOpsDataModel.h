// The stored shape of the chain offer, the progressive discount, the missions event and the
// decorative-items offer.
#pragma once
#include <cstdint>
#include <vector>

#include "app/services/DateTime.h"
#include "storage/LiveEventClientData.h"
#include "storage/LiveEventServerData.h"
#include "storage/ChainOfferCardType.h"

namespace tilvane::storage {

// Keeps four features side by side in one record, each with a schedule, a client record and its
// own progress. A new record is mostly zeros and empty lists; the exceptions are the two -1
// markers and the mission step's start time, which reads the clock. Fields lists the members for a
// visitor that receives each one by reference with its stored name.
struct LiveOpsDataModel {
  live_events::LiveEventServerData chainOfferLiveEventServerData;
  live_events::LiveEventClientData chainOfferLiveEventClientData;
  // Entries stand in the order they were appended, and duplicates are allowed.
  std::vector<ChainOfferCardType> purchasedChainOfferCardsTypes;
  int chainOfferCurrentPack = -1;  // none bought yet
  int chainOfferGroup = 0;
  std::int64_t chainOfferFinalScenarioDateTime = 0;
  // Progressive discount.
  live_events::LiveEventServerData pdLiveEventServerData;
  live_events::LiveEventClientData pdLiveEventClientData;
  int pdCollectedStars = 0;
  // Kept beside the collected total so that the amount last presented survives after the total has
  // grown.
  int pdLastShownCollectedStars = 0;
  // The bundle the running event chose by the player's segment, and that event's number (-1: none chosen).
  int pdBundleIndex = -1;
  // Starts at 0 while the index starts at -1, so a lookup for event 0 on a new record still
  // answers that nothing was chosen.
  int pdBundleEventNumber = 0;
  // Missions event.
  live_events::LiveEventServerData missionLiveEventServerData;
  live_events::LiveEventClientData missionLiveEventClientData;
  int missionIndex = 0;
  int missionStepIndex = 0;
  int missionStepSubmittedTarget = 0;
  // Starts at 0, like the submitted target; moving to another step does not reset either by
  // itself.
  int missionStepCollectedTarget = 0;
  // Local ticks (not the binary form) of the moment the model was made.
  std::int64_t missionStepStartTime = app::DateTime::Now().Ticks;
  // Decorative-items offer.
  live_events::LiveEventServerData diLiveEventServerData;
  live_events::LiveEventClientData diLiveEventClientData;
  bool isDIActivationScenarioShown = false;

  template <class Self, class Visitor>
  static void Fields(Self& self, Visitor&& field) {
    // A member missing from this list never reaches the visitor, so a new stored field needs a
    // line here as well as its declaration.
    field("chainOfferLiveEventServerData", self.chainOfferLiveEventServerData);
    field("chainOfferLiveEventClientData", self.chainOfferLiveEventClientData);
    field("purchasedChainOfferCardsTypes", self.purchasedChainOfferCardsTypes);
    field("chainOfferCurrentPack", self.chainOfferCurrentPack);
    field("chainOfferGroup", self.chainOfferGroup);
    field("chainOfferFinalScenarioDateTime", self.chainOfferFinalScenarioDateTime);
    field("pdLiveEventServerData", self.pdLiveEventServerData);
    field("pdLiveEventClientData", self.pdLiveEventClientData);
    field("pdCollectedStars", self.pdCollectedStars);
    field("pdLastShownCollectedStars", self.pdLastShownCollectedStars);
    field("missionLiveEventServerData", self.missionLiveEventServerData);
    field("missionLiveEventClientData", self.missionLiveEventClientData);
    field("missionIndex", self.missionIndex);
    field("missionStepIndex", self.missionStepIndex);
    field("missionStepSubmittedTarget", self.missionStepSubmittedTarget);
    field("missionStepCollectedTarget", self.missionStepCollectedTarget);
    // The default is taken from the clock at each construction, so two fresh models can differ
    // here; comparing with a fresh model does not tell whether a record is unused.
    field("missionStepStartTime", self.missionStepStartTime);
    field("diLiveEventServerData", self.diLiveEventServerData);
    field("diLiveEventClientData", self.diLiveEventClientData);
    field("isDIActivationScenarioShown", self.isDIActivationScenarioShown);
    // The bundle pair comes last here although it is declared with the other discount fields, so
    // the visiting order differs from the declaration order.
    field("pdBundleIndex", self.pdBundleIndex);
    field("pdBundleEventNumber", self.pdBundleEventNumber);
  }
};

}  // namespace tilvane::storage
