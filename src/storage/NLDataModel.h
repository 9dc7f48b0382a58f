// The stored shape of the NL event: its own level sequence played with tickets, and its ranking.
#pragma once
#include <cstdint>
#include <vector>

#include "storage/GeneralLiveEventLocalData.h"
#include "storage/NLLiveEventServerData.h"
#include "storage/BinaryDate.h"

namespace tilvane::storage {

// Making a model reads the clock for the ticket charge time; everything else starts from fixed
// values.
struct NLDataModel {
  std::vector<int> levelsIndexPlayedByUser;
  int currentLevelNumber = 0;
  // Kept apart from the list above: NLData::AddLevelsIndexPlayedByUser appends to the list and
  // does not raise this count.
  int levelsPlayedByUserCount = 0;
  // NLData::TicketsRx starts at 0 while a new model holds 5, so read Tickets() for the first
  // value. SetTickets(5) on a new model returns early and leaves TicketsRx at 0; SetTickets(4)
  // stores, notifies and saves.
  int tickets = 5;
  std::int64_t ticketsLastChargeTime = BinaryDate::LocalNow();  // binary date
  bool isOnNextNLMatchButtonClick = false;
  bool isNameInputShown = false;
  bool isTutorialDone = false;
  bool isMainScreenShown = false;
  int usedShuffles = 0;
  int lastRanking = 0;
  live_events::GeneralLiveEventLocalData<live_events::NLLiveEventServerData> liveEventData;

  // A new member has to be listed here too, or the visitor never sees it.
  template <class Self, class Visitor>
  static void Fields(Self& self, Visitor&& field) {
    field("levelsIndexPlayedByUser", self.levelsIndexPlayedByUser);
    field("currentLevelNumber", self.currentLevelNumber);
    field("levelsPlayedByUserCount", self.levelsPlayedByUserCount);
    field("tickets", self.tickets);
    field("ticketsLastChargeTime", self.ticketsLastChargeTime);
    field("isOnNextNLMatchButtonClick", self.isOnNextNLMatchButtonClick);
    field("isNameInputShown", self.isNameInputShown);
    field("isTutorialDone", self.isTutorialDone);
    field("isMainScreenShown", self.isMainScreenShown);
    field("usedShuffles", self.usedShuffles);
    field("lastRanking", self.lastRanking);
    field("liveEventData", self.liveEventData);
  }
};

}  // namespace tilvane::storage
