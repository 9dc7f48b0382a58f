// The map's saved state: the look of each map object, the map in use, tutorial flags of the map and the
// power-ups, seen posts and friends, redesign cards. Mirrored to the server, also for guest accounts.
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "storage/DatabaseModel.h"
#include "storage/MetaGameDataModel.h"

namespace tilvane::storage {

// Combines plain flag and number accessors with small list operations on the map's saved record.
// Object looks go through SetObjectVariation and redesign cards through the add and remove
// methods, which is why their lists are handed out as const. The extra variations and the seen
// lists are handed out writable, and an edit made through such a reference needs a later save to
// be stored. The add, remove and object-variation methods save on their own.
class MetaGameData final : public DatabaseModel<MetaGameDataModel> {
 public:
  using DatabaseModel::DatabaseModel;

  // Const, so callers cannot add a second record for a name behind SetObjectVariation, which looks
  // for an existing one first.
  const std::vector<ObjectVariationIndex>& ObjectVariations() const { return DataModel.objectVariations; }
  // Returns the model's own list, and changing it in place does not save. To change and store in
  // one step, pass a complete new list to the setter.
  std::vector<ObjectUnlockedExtraVariationIndices>& UnlockedExtraVariations() {
    return DataModel.unlockedExtraVariations;
  }
  void SetUnlockedExtraVariations(std::vector<ObjectUnlockedExtraVariationIndices> value) {
    Set(DataModel.unlockedExtraVariations, std::move(value));
  }
  // Separate from the unlocked list: nothing here checks that a chosen extra variation is also
  // unlocked.
  std::vector<ObjectChosenExtraVariationIndex>& ChosenExtraVariations() { return DataModel.chosenExtraVariations; }
  void SetChosenExtraVariations(std::vector<ObjectChosenExtraVariationIndex> value) {
    Set(DataModel.chosenExtraVariations, std::move(value));
  }
  // Each tutorial has its own flag; setting one does not mark another as done.
  bool IsLevel2TutorialDone() const { return DataModel.isLevel2TutorialDone; }
  void SetIsLevel2TutorialDone(bool value) { Set(DataModel.isLevel2TutorialDone, value); }
  bool IsVariationTutorialDone() const { return DataModel.isVariationTutorialDone; }
  void SetIsVariationTutorialDone(bool value) { Set(DataModel.isVariationTutorialDone, value); }
  bool IsMapsPart1TutorialDone() const { return DataModel.isMapsPart1TutorialDone; }
  void SetIsMapsPart1TutorialDone(bool value) { Set(DataModel.isMapsPart1TutorialDone, value); }
  bool IsMapsPart2TutorialDone() const { return DataModel.isMapsPart2TutorialDone; }
  void SetIsMapsPart2TutorialDone(bool value) { Set(DataModel.isMapsPart2TutorialDone, value); }
  bool IsBombBlasterTutorialDone() const { return DataModel.isBombBlasterTutorialDone; }
  void SetIsBombBlasterTutorialDone(bool value) { Set(DataModel.isBombBlasterTutorialDone, value); }
  bool IsRainbowTutorialDone() const { return DataModel.isRainbowTutorialDone; }
  void SetIsRainbowTutorialDone(bool value) { Set(DataModel.isRainbowTutorialDone, value); }
  bool IsDoubleRocketTutorialDone() const { return DataModel.isDoubleRocketTutorialDone; }
  void SetIsDoubleRocketTutorialDone(bool value) { Set(DataModel.isDoubleRocketTutorialDone, value); }
  bool IsDoTaskButtonTutorialDone() const { return DataModel.isDoTaskButtonTutorialDone; }
  void SetIsDoTaskButtonTutorialDone(bool value) { Set(DataModel.isDoTaskButtonTutorialDone, value); }
  bool IsPowerUpTutorialDone() const { return DataModel.isPowerUpTutorialDone; }
  void SetIsPowerUpTutorialDone(bool value) { Set(DataModel.isPowerUpTutorialDone, value); }
  // Use AddSeenPostId to append with a save; pushing onto this reference leaves the new id unsaved
  // for the moment.
  std::vector<int>& SeenPostsIds() { return DataModel.seenPostsIds; }
  void SetSeenPostsIds(std::vector<int> value) { Set(DataModel.seenPostsIds, std::move(value)); }
  std::vector<int>& SeenFriendsIds() { return DataModel.seenFriendsIds; }
  void SetSeenFriendsIds(std::vector<int> value) { Set(DataModel.seenFriendsIds, std::move(value)); }
  // There is no setter for the whole list, so cards change one at a time and each addition also
  // raises the new-card flag.
  const std::vector<int>& RedesignCardIds() const { return DataModel.redesignCardIds; }
  // Turned on by AddRedesignCardId. Removing a card does not turn it off;
  // SetIsNewCardUnlocked(false) does.
  bool IsNewCardUnlocked() const { return DataModel.isNewCardUnlocked; }
  void SetIsNewCardUnlocked(bool value) { Set(DataModel.isNewCardUnlocked, value); }
  int ActiveMapIndex() const { return DataModel.activeMapIndex; }
  // Takes the index as given, without a range check, so the caller must pass one that matches an
  // existing map.
  void SetActiveMapIndex(int value) { Set(DataModel.activeMapIndex, value); }
  app::PowerUpType RetrieveHintUseFreePowerUp() const { return DataModel.retrieveHintUseFreePowerUp; }
  void SetRetrieveHintUseFreePowerUp(app::PowerUpType value) { Set(DataModel.retrieveHintUseFreePowerUp, value); }
  // A stored count and not a running one: the caller reads it, adds the loss and sets the result,
  // or sets 0 to start again.
  int CurrentLoseCountForFreeUsePowerUp() const { return DataModel.currentLoseCountForFreeUsePowerup; }
  void SetCurrentLoseCountForFreeUsePowerUp(int value) { Set(DataModel.currentLoseCountForFreeUsePowerup, value); }

  // Object names compare exactly (case matters).
  bool HasObjectVariation(const std::string& objectName) const;
  // The object's record, or null.
  const ObjectVariationIndex* GetObjectVariationData(const std::string& objectName) const;
  // The object's variation, 0 when it has no record.
  int GetObjectVariation(const std::string& objectName) const;
  // Updates the object's record, or adds one; saves.
  void SetObjectVariation(const std::string& objectName, int variationIndex);

  // Append without a duplicate check, and save.
  void AddSeenPostId(int id);
  // Check SeenFriendsIds first if an id should appear once: adding 3 twice stores [3, 3].
  void AddSeenFriendId(int id);
  // Also marks a new card as unlocked; saves once.
  void AddRedesignCardId(int id);
  // Does nothing to the list when the id is absent, yet still saves.
  void RemoveRedesignCardId(int id);
  // Searches the list from the start on each call and does not change the new-card flag.
  bool HasRedesignCard(int id) const;
};

}  // namespace tilvane::storage
