// The stored shape of the map's saved state: object looks, the map in use, tutorial flags, seen posts
// and friends, redesign cards.
#pragma once
#include <vector>

#include "storage/ObjectVariationIndex.h"
#include "app/config/PowerUpType.h"

namespace tilvane::storage {

// Every member has a default, so a freshly made model is already a complete starting state: no
// object looks, no cards, no tutorial done, map 0. The struct only holds values; Fields offers
// them to a visitor by name.
struct MetaGameDataModel {
  // Nothing here ties the entries or lengths of these three lists together: a change to one leaves
  // the other two as they were.
  std::vector<ObjectVariationIndex> objectVariations;
  std::vector<ObjectUnlockedExtraVariationIndices> unlockedExtraVariations;
  std::vector<ObjectChosenExtraVariationIndex> chosenExtraVariations;
  bool isLevel2TutorialDone = false;
  bool isVariationTutorialDone = false;
  bool isMapsPart1TutorialDone = false;
  bool isMapsPart2TutorialDone = false;
  bool isBombBlasterTutorialDone = false;
  bool isRainbowTutorialDone = false;
  bool isDoubleRocketTutorialDone = false;
  bool isDoTaskButtonTutorialDone = false;
  bool isPowerUpTutorialDone = false;
  // Neither order nor uniqueness is enforced for these id lists, so an id appended twice is held
  // twice.
  std::vector<int> seenPostsIds;
  std::vector<int> seenFriendsIds;
  std::vector<int> redesignCardIds;
  bool isNewCardUnlocked = false;
  int activeMapIndex = 0;
  app::PowerUpType retrieveHintUseFreePowerUp = app::PowerUpType::None;
  int currentLoseCountForFreeUsePowerup = 0;

  // Self is deduced, so one list serves both a const model being read and a mutable one being
  // filled. The visitor is called once per member, in declaration order. A member added to the
  // struct but not here never reaches the visitor.
  template <class Self, class Visitor>
  static void Fields(Self& self, Visitor&& field) {
    field("objectVariations", self.objectVariations);
    field("unlockedExtraVariations", self.unlockedExtraVariations);
    field("chosenExtraVariations", self.chosenExtraVariations);
    field("isLevel2TutorialDone", self.isLevel2TutorialDone);
    field("isVariationTutorialDone", self.isVariationTutorialDone);
    field("isMapsPart1TutorialDone", self.isMapsPart1TutorialDone);
    field("isMapsPart2TutorialDone", self.isMapsPart2TutorialDone);
    field("isBombBlasterTutorialDone", self.isBombBlasterTutorialDone);
    field("isRainbowTutorialDone", self.isRainbowTutorialDone);
    field("isDoubleRocketTutorialDone", self.isDoubleRocketTutorialDone);
    field("isDoTaskButtonTutorialDone", self.isDoTaskButtonTutorialDone);
    field("isPowerUpTutorialDone", self.isPowerUpTutorialDone);
    field("seenPostsIds", self.seenPostsIds);
    field("seenFriendsIds", self.seenFriendsIds);
    field("redesignCardIds", self.redesignCardIds);
    field("isNewCardUnlocked", self.isNewCardUnlocked);
    field("activeMapIndex", self.activeMapIndex);
    field("retrieveHintUseFreePowerUp", self.retrieveHintUseFreePowerUp);
    field("currentLoseCountForFreeUsePowerup", self.currentLoseCountForFreeUsePowerup);
  }
};

}  // namespace tilvane::storage
