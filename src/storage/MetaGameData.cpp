/*
 * Looks up and edits the map's saved lists by linear search, and instantiates the DatabaseModel
 * members for their record. Lookups leave the model alone, while each edit changes the list first
 * and then calls SaveJsonObject, so the save sees the new content.
 */
#include "storage/MetaGameData.h"

#include <algorithm>

#include "storage/DatabaseModelImpl.h"

namespace tilvane::storage {

template class DatabaseModel<MetaGameDataModel>;

// Returns a pointer into the vector. Adding a record may move the elements, so do not keep the
// pointer across SetObjectVariation.
const ObjectVariationIndex* MetaGameData::GetObjectVariationData(const std::string& objectName) const {
  for (const auto& record : DataModel.objectVariations)
    if (record.objectName == objectName) return &record;
  return nullptr;
}

bool MetaGameData::HasObjectVariation(const std::string& objectName) const {
  return GetObjectVariationData(objectName) != nullptr;
}

// A result of 0 can also come from a record that holds 0; HasObjectVariation tells the two apart.
int MetaGameData::GetObjectVariation(const std::string& objectName) const {
  const ObjectVariationIndex* record = GetObjectVariationData(objectName);
  return record ? record->variation : 0;
}

// Updating in place keeps one record per name: setting "Tree" to 1 and then to 2 leaves a single
// record with 2.
void MetaGameData::SetObjectVariation(const std::string& objectName, int variationIndex) {
  auto& records = DataModel.objectVariations;
  const auto found = std::find_if(records.begin(), records.end(),
                                  [&](const ObjectVariationIndex& record) { return record.objectName == objectName; });
  if (found != records.end()) {
    found->variation = variationIndex;
  } else {
    records.push_back({objectName, variationIndex});
  }
  SaveJsonObject(false);
}

void MetaGameData::AddSeenPostId(int id) {
  DataModel.seenPostsIds.push_back(id);
  SaveJsonObject(false);
}

void MetaGameData::AddSeenFriendId(int id) {
  DataModel.seenFriendsIds.push_back(id);
  SaveJsonObject(false);
}

void MetaGameData::AddRedesignCardId(int id) {
  DataModel.redesignCardIds.push_back(id);
  // Set before the save so that one write stores both the card and the flag.
  DataModel.isNewCardUnlocked = true;
  SaveJsonObject(false);
}

// Erases the first match: removing 4 from [4, 7, 4] leaves [7, 4]. The save runs even when the id
// is not found.
void MetaGameData::RemoveRedesignCardId(int id) {
  auto& ids = DataModel.redesignCardIds;
  const auto found = std::find(ids.begin(), ids.end(), id);
  if (found != ids.end()) ids.erase(found);
  SaveJsonObject(false);
}

bool MetaGameData::HasRedesignCard(int id) const {
  const auto& ids = DataModel.redesignCardIds;
  return std::find(ids.begin(), ids.end(), id) != ids.end();
}

}  // namespace tilvane::storage
