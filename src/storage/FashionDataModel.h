// The stored shape of the dress-up rooms game: its task progress, the chosen variation of each dressable
// object, its tutorials and its timed offer.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "storage/BinaryDate.h"
#include "storage/ObjectVariationIndex.h"

namespace tilvane::storage {

// A plain value whose Fields pairs each member with the name it has in the saved document. The
// initializers decide what a new model starts from. A member added here has to be listed in Fields
// too, or no visitor reaches it.
struct FashionDataModel {
  // Starts at 30000 while the reward box number and the two progress bar numbers start at 0, so in
  // a new model this one is already ahead of them.
  int lastDoneTaskNumber = 30000;
  std::vector<int> outOfOrderDoneTasks;        // task numbers
  std::vector<int> incompleteDoublePartTasks;  // task numbers
  int lastOpenedRewardBoxTaskNumber = 0;
  int lastSeenTaskNumberInProgressBar = 0;
  int lastDoneTaskNumberInProgressBar = 0;
  bool isFashionGameActivationScenarioShown = false;
  std::vector<ObjectVariationIndex> fashionObjectVariations;
  bool isFirstTutorialDone = false;
  bool isSecondTutorialDone = false;
  bool isThirdTutorialDone = false;
  bool isForthTutorialDone = false;
  bool isFourAndHalvesTutorialDone = false;
  bool isFifthTutorialDone = false;
  bool isMetaTutorialDone = false;
  bool shouldStartFourthTutorial = false;
  bool isOfferActive = false;
  // Worked out each time a model is built, not once for the program. The deadline has already
  // passed at that moment, which agrees with isOfferActive starting false.
  std::int64_t offerDeadline = BinaryDate::LocalNow(2 * BinaryDate::Day);  // binary date; two days back in a new model
  std::string activeOfferId;

  // Self is deduced, so one list serves both a const model and a mutable one whose members the
  // visitor may fill in.
  template <class Self, class Visitor>
  static void Fields(Self& self, Visitor&& field) {
    field("lastDoneTaskNumber", self.lastDoneTaskNumber);
    field("outOfOrderDoneTasks", self.outOfOrderDoneTasks);
    field("incompleteDoublePartTasks", self.incompleteDoublePartTasks);
    field("lastOpenedRewardBoxTaskNumber", self.lastOpenedRewardBoxTaskNumber);
    field("lastSeenTaskNumberInProgressBar", self.lastSeenTaskNumberInProgressBar);
    field("lastDoneTaskNumberInProgressBar", self.lastDoneTaskNumberInProgressBar);
    field("isFashionGameActivationScenarioShown", self.isFashionGameActivationScenarioShown);
    field("fashionObjectVariations", self.fashionObjectVariations);
    field("isFirstTutorialDone", self.isFirstTutorialDone);
    field("isSecondTutorialDone", self.isSecondTutorialDone);
    field("isThirdTutorialDone", self.isThirdTutorialDone);
    // Spelled like the member, unlike the word in shouldStartFourthTutorial. Changing the string
    // changes the key that the visitor gets.
    field("isForthTutorialDone", self.isForthTutorialDone);
    field("isFourAndHalvesTutorialDone", self.isFourAndHalvesTutorialDone);
    field("isFifthTutorialDone", self.isFifthTutorialDone);
    field("isMetaTutorialDone", self.isMetaTutorialDone);
    field("shouldStartFourthTutorial", self.shouldStartFourthTutorial);
    field("isOfferActive", self.isOfferActive);
    field("offerDeadline", self.offerDeadline);
    field("activeOfferId", self.activeOfferId);
  }
};

}  // namespace tilvane::storage
