// The shell's saved flags: one-time popups, claimed letters, the last visit and the game ban.
#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "storage/DatabaseModel.h"
#include "storage/GameDataModel.h"

namespace tilvane::storage {

// Typed access to the fields of DataModel. Getters read the model directly, and single values are
// changed through the base's Set, which gets the member by reference together with the new value.
// The claimed letters are the exception: they have no setter and change only through the add and
// clear methods, which call the save themselves.
class GameData final : public DatabaseModel<GameDataModel> {
 public:
  using DatabaseModel::DatabaseModel;

  bool IsCinematicSeen() const { return DataModel.IsCinematicSeen; }
  void SetIsCinematicSeen(bool value) { Set(DataModel.IsCinematicSeen, value); }
  bool IsRatingPopupShown() const { return DataModel.IsRatingPopupShown; }
  void SetIsRatingPopupShown(bool value) { Set(DataModel.IsRatingPopupShown, value); }
  int LastUnlockedIslandTreasureLevelNumber() const { return DataModel.LastUnlockedIslandTreasureLevelNumber; }
  // Takes the number as given: a lower one than before is stored too, so a caller that wants it
  // only to rise must compare first.
  void SetLastUnlockedIslandTreasureLevelNumber(int value) {
    Set(DataModel.LastUnlockedIslandTreasureLevelNumber, value);
  }
  // Kept apart from the last unlocked level: setting one leaves the other alone, so the two can
  // differ until the caller updates both.
  int LastShownIslandTreasurePopupLevelNumber() const { return DataModel.LastShownIslandTreasurePopupLevelNumber; }
  void SetLastShownIslandTreasurePopupLevelNumber(int value) {
    Set(DataModel.LastShownIslandTreasurePopupLevelNumber, value);
  }
  bool IsHammerPopupShown() const { return DataModel.IsHammerPopupShown; }
  void SetIsHammerPopupShown(bool value) { Set(DataModel.IsHammerPopupShown, value); }
  bool IsSledgehammerPopupShown() const { return DataModel.IsSledgehammerPopupShown; }
  void SetIsSledgehammerPopupShown(bool value) { Set(DataModel.IsSledgehammerPopupShown, value); }
  bool IsGlovePopupShown() const { return DataModel.IsGlovePopupShown; }
  void SetIsGlovePopupShown(bool value) { Set(DataModel.IsGlovePopupShown, value); }
  bool IsRainbowPopupShown() const { return DataModel.IsRainbowPopupShown; }
  void SetIsRainbowPopupShown(bool value) { Set(DataModel.IsRainbowPopupShown, value); }
  bool IsBombBlasterPopupShown() const { return DataModel.IsBombBlasterPopupShown; }
  void SetIsBombBlasterPopupShown(bool value) { Set(DataModel.IsBombBlasterPopupShown, value); }
  bool IsDoubleRocketPopupShown() const { return DataModel.IsDoubleRocketPopupShown; }
  void SetIsDoubleRocketPopupShown(bool value) { Set(DataModel.IsDoubleRocketPopupShown, value); }
  // Refers to the model's own list, not a copy. Adding an id can move the elements and clearing
  // removes them, so copy the list before changing it inside a loop over it.
  const std::vector<int>& LetterClaimedIds() const { return DataModel.letterClaimedIds; }
  // A binary date.
  std::int64_t LastGameVisitTime() const { return DataModel.lastVisitTime; }
  // The value is stored without conversion. Any 64-bit number compiles here, so the caller must
  // pass the binary form and not ticks or seconds.
  void SetLastGameVisitTime(std::int64_t value) { Set(DataModel.lastVisitTime, value); }
  int LastLetterIndex() const { return DataModel.lastLetterIndex; }
  void SetLastLetterIndex(int value) { Set(DataModel.lastLetterIndex, value); }
  int CurrentLetterIndex() const { return DataModel.currentLetterIndex; }
  void SetCurrentLetterIndex(int value) { Set(DataModel.currentLetterIndex, value); }
  bool IsAlternativePaymentNotifShown() const { return DataModel.isAlternativePaymentNotifShown; }
  void SetIsAlternativePaymentNotifShown(bool value) { Set(DataModel.isAlternativePaymentNotifShown, value); }
  // Despite its name this returns a yes or no flag; the address itself comes from ReceiptEmail().
  // Clearing the flag does not clear the address.
  bool GetReceiptEmail() const { return DataModel.getReceiptEmail; }
  void SetGetReceiptEmail(bool value) { Set(DataModel.getReceiptEmail, value); }
  const std::string& ReceiptEmail() const { return DataModel.receiptEmail; }
  void SetReceiptEmail(std::string value) { Set(DataModel.receiptEmail, std::move(value)); }
  bool IsBannedFromGame() const { return DataModel.isBannedFromGame; }
  void SetIsBannedFromGame(bool value) { Set(DataModel.isBannedFromGame, value); }

  // No duplicate check.
  void AddLetterClaimedId(int id);
  // Drops all the ids at once and saves even when the list was already empty.
  void ClearLetterClaimedIds();
};

}  // namespace tilvane::storage
