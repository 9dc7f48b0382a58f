// The stored shape of the parrot event, the cat event, the rocket cannon and the fashion-game event.
#pragma once
#include <cstdint>

#include "storage/LiveEventClientData.h"
#include "storage/LiveEventServerData.h"
#include "storage/BinaryDate.h"

namespace tilvane::storage {

// The initialisers are a new player's state and also the fallback on reading: FromJsonText starts
// from a default model and overwrites just the fields it can read. Changing one also changes what
// older texts without that field give.
struct ProgressionEventsDataModel {
  live_events::LiveEventServerData parrotLiveEventServerData;
  live_events::LiveEventClientData parrotLiveEventClientData;
  bool isParrotTutorialDone = false;
  int parrotEventRealStep = 0;
  live_events::LiveEventServerData catLiveEventServerData;
  live_events::LiveEventClientData catLiveEventClientData;
  // Starts at 1 while the last submitted and last rewarded steps start at 0, so on a fresh model
  // it matches neither.
  int catEventStep = 1;
  int catEventLastSubmittedStep = 0;
  int catEventLastRewardedStep = 0;
  int catEventLevelPack = 1;
  int catEventFlowers = 3;
  // Binary date; a new player's flowers began recharging a day ago.
  std::int64_t catEventFlowersChargeStartTime = BinaryDate::LocalNow(BinaryDate::Day);
  int catEventAttempts = 1;
  bool isCatTutorialDone = false;
  live_events::LiveEventServerData rocketCannonLiveEventServerData;
  live_events::LiveEventClientData rocketCannonLiveEventClientData;
  int consecutiveWinsCount = 0;
  bool rocketCannonFirst = false;
  live_events::LiveEventServerData fashionGameLiveEventServerData;
  live_events::LiveEventClientData fashionGameLiveEventClientData;
  int lastHintedCashAmount = 0;
  bool shouldShowCashHint = false;

  // Self is deduced, const when writing and plain when reading, so one list serves both
  // directions. A member left out here still compiles, but it is not stored and comes back with
  // its default.
  template <class Self, class Visitor>
  static void Fields(Self& self, Visitor&& field) {
    field("parrotLiveEventServerData", self.parrotLiveEventServerData);
    field("parrotLiveEventClientData", self.parrotLiveEventClientData);
    field("isParrotTutorialDone", self.isParrotTutorialDone);
    field("parrotEventRealStep", self.parrotEventRealStep);
    field("catLiveEventServerData", self.catLiveEventServerData);
    field("catLiveEventClientData", self.catLiveEventClientData);
    // The reader looks entries up by name, so their order does not matter to it, but a renamed
    // entry is no longer found in older text. Reading {"catEventStep": 7, "catEventFlowers": "5"}
    // gives step 7 and leaves the flowers at 3, because a string is not read as a number.
    field("catEventStep", self.catEventStep);
    field("catEventLastSubmittedStep", self.catEventLastSubmittedStep);
    field("catEventLastRewardedStep", self.catEventLastRewardedStep);
    field("catEventLevelPack", self.catEventLevelPack);
    field("catEventFlowers", self.catEventFlowers);
    // Without a readable entry the start comes from the clock when the model is built, so it would
    // move with each read.
    field("catEventFlowersChargeStartTime", self.catEventFlowersChargeStartTime);
    field("catEventAttempts", self.catEventAttempts);
    field("isCatTutorialDone", self.isCatTutorialDone);
    field("rocketCannonLiveEventServerData", self.rocketCannonLiveEventServerData);
    field("rocketCannonLiveEventClientData", self.rocketCannonLiveEventClientData);
    field("consecutiveWinsCount", self.consecutiveWinsCount);
    field("rocketCannonFirst", self.rocketCannonFirst);
    field("fashionGameLiveEventServerData", self.fashionGameLiveEventServerData);
    field("fashionGameLiveEventClientData", self.fashionGameLiveEventClientData);
    field("lastHintedCashAmount", self.lastHintedCashAmount);
    field("shouldShowCashHint", self.shouldShowCashHint);
  }
};

}  // namespace tilvane::storage
