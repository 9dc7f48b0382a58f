/*
 * Edits the dress-up game's variation list and task lists in the model, then saves the whole model
 * after each change. Variations are looked up by object name, and a missing entry reads as 0. Task
 * lists are plain sequences in which a number may occur more than once.
 */
#include "storage/FashionData.h"

#include <algorithm>

#include "storage/DatabaseModelImpl.h"

namespace tilvane::storage {

template class DatabaseModel<FashionDataModel>;

namespace {

// Erases one occurrence: removing 5 from 5, 7, 5 leaves 7, 5. An absent value changes nothing.
void RemoveFirst(std::vector<int>& list, int value) {
  const auto found = std::find(list.begin(), list.end(), value);
  if (found != list.end()) list.erase(found);
}

}  // namespace

const ObjectVariationIndex* FashionData::GetObjectVariationData(const std::string& objectName) const {
  const auto& list = DataModel.fashionObjectVariations;
  const auto found = std::find_if(list.begin(), list.end(), [&objectName](const ObjectVariationIndex& entry) {
    return entry.objectName == objectName;
  });
  return found != list.end() ? &*found : nullptr;
}

// A stored 0 and a missing entry look the same here; HasObjectVariation tells them apart.
int FashionData::GetObjectVariation(const std::string& objectName) const {
  const ObjectVariationIndex* entry = GetObjectVariationData(objectName);
  return entry != nullptr ? entry->variation : 0;
}

void FashionData::SetObjectVariation(const std::string& objectName, int variationIndex) {
  auto& list = DataModel.fashionObjectVariations;
  const auto found = std::find_if(list.begin(), list.end(), [&objectName](const ObjectVariationIndex& entry) {
    return entry.objectName == objectName;
  });
  if (found != list.end()) {
    found->variation = variationIndex;
  } else {
    // Appending may move the list's storage, which ends pointers got earlier from
    // GetObjectVariationData.
    list.push_back(ObjectVariationIndex{objectName, variationIndex});
  }
  SaveJsonObject(false);
}

void FashionData::ClearObjectVariationsList() {
  DataModel.fashionObjectVariations.clear();
  SaveJsonObject(false);
}

void FashionData::AddOutOfOrderTask(int taskNumber) {
  // No duplicate check: a number added twice needs two removals.
  DataModel.outOfOrderDoneTasks.push_back(taskNumber);
  SaveJsonObject(false);
}

void FashionData::RemoveOutOfOrderDoneTask(int taskNumber) {
  RemoveFirst(DataModel.outOfOrderDoneTasks, taskNumber);
  SaveJsonObject(false);
}

void FashionData::AddIncompleteTask(int taskNumber) {
  DataModel.incompleteDoublePartTasks.push_back(taskNumber);
  SaveJsonObject(false);
}

void FashionData::RemoveIncompleteTask(int taskNumber) {
  RemoveFirst(DataModel.incompleteDoublePartTasks, taskNumber);
  SaveJsonObject(false);
}

void FashionData::ClearOutOfOrderDoneTasks() {
  DataModel.outOfOrderDoneTasks.clear();
  SaveJsonObject(false);
}

void FashionData::ClearIncompleteDoublePartTasks() {
  DataModel.incompleteDoublePartTasks.clear();
  SaveJsonObject(false);
}

void FashionData::SetIsOfferActive(bool value) {
  // Assigned before the event, so a handler that asks IsOfferActive gets the new value.
  DataModel.isOfferActive = value;
  OnOfferActivationStateChange.Invoke();
  SaveJsonObject(false);
}

}  // namespace tilvane::storage
