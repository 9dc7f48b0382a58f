// The stored shape of the shell's game data: one-time popups, letters, the last visit and account flags.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "storage/BinaryDate.h"

namespace tilvane::storage {

// Default values and field names for the data behind GameData. Apart from the visit time, a new
// model is all false, zero or empty. The names in Fields repeat the members' mixed capitals
// exactly, so evening out the style on one side would break that match.
struct GameDataModel {
  bool IsCinematicSeen = false;
  bool IsRatingPopupShown = false;
  int LastUnlockedIslandTreasureLevelNumber = 0;
  int LastShownIslandTreasurePopupLevelNumber = 0;
  bool IsHammerPopupShown = false;
  bool IsSledgehammerPopupShown = false;
  bool IsGlovePopupShown = false;
  bool IsRainbowPopupShown = false;
  bool IsBombBlasterPopupShown = false;
  bool IsDoubleRocketPopupShown = false;
  std::vector<int> letterClaimedIds;
  // Read from the clock whenever a model is built, so a new model counts its own creation as the
  // last visit, and there is no zero that would mean "never visited".
  std::int64_t lastVisitTime = BinaryDate::LocalNow();
  int lastLetterIndex = 0;
  int currentLetterIndex = 0;
  bool isAlternativePaymentNotifShown = false;
  bool getReceiptEmail = false;
  std::string receiptEmail;
  bool isBannedFromGame = false;

  // The visitor gets the members themselves, not copies, so with a mutable model it can write into
  // them. The order of the calls is the order in which it sees the fields.
  template <class Self, class Visitor>
  static void Fields(Self& self, Visitor&& field) {
    field("IsCinematicSeen", self.IsCinematicSeen);
    field("IsRatingPopupShown", self.IsRatingPopupShown);
    field("LastUnlockedIslandTreasureLevelNumber", self.LastUnlockedIslandTreasureLevelNumber);
    field("LastShownIslandTreasurePopupLevelNumber", self.LastShownIslandTreasurePopupLevelNumber);
    field("IsHammerPopupShown", self.IsHammerPopupShown);
    field("IsSledgehammerPopupShown", self.IsSledgehammerPopupShown);
    field("IsGlovePopupShown", self.IsGlovePopupShown);
    field("IsRainbowPopupShown", self.IsRainbowPopupShown);
    field("IsBombBlasterPopupShown", self.IsBombBlasterPopupShown);
    field("IsDoubleRocketPopupShown", self.IsDoubleRocketPopupShown);
    field("letterClaimedIds", self.letterClaimedIds);
    field("lastVisitTime", self.lastVisitTime);
    field("lastLetterIndex", self.lastLetterIndex);
    field("currentLetterIndex", self.currentLetterIndex);
    field("isAlternativePaymentNotifShown", self.isAlternativePaymentNotifShown);
    field("getReceiptEmail", self.getReceiptEmail);
    field("receiptEmail", self.receiptEmail);
    field("isBannedFromGame", self.isBannedFromGame);
  }
};

}  // namespace tilvane::storage
