// The dress-up rooms game: its task progress, the chosen variation of each dressable object, its tutorials
// and its timed offer. Mirrored to the server, not for guest accounts. List getters return the model's own
// lists: a change made through them is stored by the next save.
//
// Object names match exactly, letter case included.
#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "app/services/SharedEvent.h"
#include "storage/DatabaseModel.h"
#include "storage/FashionDataModel.h"

namespace tilvane::storage {

class FashionData final : public DatabaseModel<FashionDataModel> {
 public:
  using DatabaseModel::DatabaseModel;

  // Raised by every assignment of the offer flag, also of an unchanged one, before the save.
  app::SharedEvent<> OnOfferActivationStateChange;

  bool HasObjectVariation(const std::string& objectName) const { return GetObjectVariationData(objectName) != nullptr; }
  // The object's entry, or none. The pointer holds until the list changes.
  const ObjectVariationIndex* GetObjectVariationData(const std::string& objectName) const;
  // The object's chosen variation; 0 for an object with no entry.
  int GetObjectVariation(const std::string& objectName) const;
  // Sets the object's entry (made when there is none) and saves.
  void SetObjectVariation(const std::string& objectName, int variationIndex);
  void ClearObjectVariationsList();

  // Appends the number of a task done ahead of its turn, and saves.
  void AddOutOfOrderTask(int taskNumber);
  // Removes the first occurrence, if any, and saves in either case.
  void RemoveOutOfOrderDoneTask(int taskNumber);
  // Appends the number of a two-part task with one part done, and saves.
  void AddIncompleteTask(int taskNumber);
  // Removes the first occurrence, if any, and saves in either case.
  void RemoveIncompleteTask(int taskNumber);
  void ClearOutOfOrderDoneTasks();
  void ClearIncompleteDoublePartTasks();

  // Stores, raises OnOfferActivationStateChange whatever the value, saves.
  void SetIsOfferActive(bool value);

  int LastDoneTaskNumber() const { return DataModel.lastDoneTaskNumber; }
  void SetLastDoneTaskNumber(int value) { Set(DataModel.lastDoneTaskNumber, value); }
  std::vector<int>& OutOfOrderDoneTasks() { return DataModel.outOfOrderDoneTasks; }
  // Stores without saving: the next save takes it along.
  void SetOutOfOrderDoneTasks(std::vector<int> value) { DataModel.outOfOrderDoneTasks = std::move(value); }
  std::vector<int>& IncompleteDoublePartTasks() { return DataModel.incompleteDoublePartTasks; }
  // Stores without saving: the next save takes it along.
  void SetIncompleteDoublePartTasks(std::vector<int> value) { DataModel.incompleteDoublePartTasks = std::move(value); }
  int LastOpenedRewardBoxTaskNumber() const { return DataModel.lastOpenedRewardBoxTaskNumber; }
  void SetLastOpenedRewardBoxTaskNumber(int value) { Set(DataModel.lastOpenedRewardBoxTaskNumber, value); }
  int LastSeenTaskNumberInProgressBar() const { return DataModel.lastSeenTaskNumberInProgressBar; }
  void SetLastSeenTaskNumberInProgressBar(int value) { Set(DataModel.lastSeenTaskNumberInProgressBar, value); }
  int LastDoneTaskNumberInProgressBar() const { return DataModel.lastDoneTaskNumberInProgressBar; }
  void SetLastDoneTaskNumberInProgressBar(int value) { Set(DataModel.lastDoneTaskNumberInProgressBar, value); }
  bool IsFashionGameActivationScenarioShown() const { return DataModel.isFashionGameActivationScenarioShown; }
  void SetIsFashionGameActivationScenarioShown(bool value) {
    Set(DataModel.isFashionGameActivationScenarioShown, value);
  }
  std::vector<ObjectVariationIndex>& FashionObjectVariations() { return DataModel.fashionObjectVariations; }
  bool IsFirstTutorialDone() const { return DataModel.isFirstTutorialDone; }
  void SetIsFirstTutorialDone(bool value) { Set(DataModel.isFirstTutorialDone, value); }
  bool IsSecondTutorialDone() const { return DataModel.isSecondTutorialDone; }
  void SetIsSecondTutorialDone(bool value) { Set(DataModel.isSecondTutorialDone, value); }
  bool IsThirdTutorialDone() const { return DataModel.isThirdTutorialDone; }
  void SetIsThirdTutorialDone(bool value) { Set(DataModel.isThirdTutorialDone, value); }
  bool IsForthTutorialDone() const { return DataModel.isForthTutorialDone; }
  void SetIsForthTutorialDone(bool value) { Set(DataModel.isForthTutorialDone, value); }
  bool IsFourAndHalvesTutorialDone() const { return DataModel.isFourAndHalvesTutorialDone; }
  void SetIsFourAndHalvesTutorialDone(bool value) { Set(DataModel.isFourAndHalvesTutorialDone, value); }
  bool IsFifthTutorialDone() const { return DataModel.isFifthTutorialDone; }
  void SetIsFifthTutorialDone(bool value) { Set(DataModel.isFifthTutorialDone, value); }
  bool IsMetaTutorialDone() const { return DataModel.isMetaTutorialDone; }
  void SetIsMetaTutorialDone(bool value) { Set(DataModel.isMetaTutorialDone, value); }
  bool ShouldStartFourthTutorial() const { return DataModel.shouldStartFourthTutorial; }
  void SetShouldStartFourthTutorial(bool value) { Set(DataModel.shouldStartFourthTutorial, value); }
  bool IsOfferActive() const { return DataModel.isOfferActive; }
  std::int64_t OfferDeadline() const { return DataModel.offerDeadline; }
  void SetOfferDeadline(std::int64_t value) { Set(DataModel.offerDeadline, value); }
  const std::string& ActiveOfferId() const { return DataModel.activeOfferId; }
  void SetActiveOfferId(std::string value) { Set(DataModel.activeOfferId, std::move(value)); }
};

}  // namespace tilvane::storage
