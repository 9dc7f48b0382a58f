#include "storage/SeasonPassBaseData.h"

#include <algorithm>

#include "storage/DatabaseModelImpl.h"

namespace tilvane::storage {

template class DatabaseModel<SeasonPassDataModel>;

void SeasonPassBaseData::SetIsSeasonPassPostActive(bool value) {
  DataModel.isPostActive = value;
  IsSeasonPassPostActiveRx.SetValueAndForceNotify(value);
  SaveJsonObject(false);
}

void SeasonPassBaseData::SetSeasPassPackNumber(int value) {
  if (value < 0) return;
  Set(DataModel.packNumber, value);
}

void SeasonPassBaseData::SetIsSeasonPassGoldenTicketPurchased(bool value) {
  DataModel.isGoldenTicketPurchased = value;
  if (value) IsGoldenTicketPurchased.Invoke();
  SaveJsonObject(false);
}

void SeasonPassBaseData::SetSeasonPassLastSubmittedCollectedItems(int value) {
  Set(DataModel.lastSubmittedCollectedItems, value);
  // The hinted count never stays below the submitted one.
  if (DataModel.lastHintedCollectedItems < value) SetSeasonPassLastHintedCollectedItems(value);
}

void SeasonPassBaseData::SetSeasonPassTotalClaimedNormalRewards(std::vector<int> value) {
  Set(DataModel.totalClaimedNormalRewards, std::move(value));
  _totalClaimedNormalRewardsSet.emplace(DataModel.totalClaimedNormalRewards.begin(),
                                        DataModel.totalClaimedNormalRewards.end());
}

void SeasonPassBaseData::SetSeasonPassTotalClaimedGoldenRewards(std::vector<int> value) {
  Set(DataModel.totalClaimedGoldenRewards, std::move(value));
  _totalClaimedGoldenRewardsSet.emplace(DataModel.totalClaimedGoldenRewards.begin(),
                                        DataModel.totalClaimedGoldenRewards.end());
}

void SeasonPassBaseData::AddClaimedNormalReward(int index) { AddIfAbsent(DataModel.claimedNormalRewards, index); }
void SeasonPassBaseData::AddClaimedGoldenReward(int index) { AddIfAbsent(DataModel.claimedGoldenRewards, index); }
void SeasonPassBaseData::AddPostEventNormalReward(int index) { AddIfAbsent(DataModel.postEventNormalRewards, index); }
void SeasonPassBaseData::AddPostEventGoldenReward(int index) { AddIfAbsent(DataModel.postEventGoldenRewards, index); }

bool SeasonPassBaseData::AddToTotalClaimedNormalRewards(int index) {
  return AddToTotal(DataModel.totalClaimedNormalRewards, _totalClaimedNormalRewardsSet, index);
}

bool SeasonPassBaseData::AddToTotalClaimedGoldenRewards(int index) {
  return AddToTotal(DataModel.totalClaimedGoldenRewards, _totalClaimedGoldenRewardsSet, index);
}

bool SeasonPassBaseData::ReplaceModelFromText(std::string_view text) {
  if (!DatabaseModel::ReplaceModelFromText(text)) return false;
  _totalClaimedNormalRewardsSet.reset();
  _totalClaimedGoldenRewardsSet.reset();
  return true;
}

void SeasonPassBaseData::ResetModel() {
  DatabaseModel::ResetModel();
  _totalClaimedNormalRewardsSet.reset();
  _totalClaimedGoldenRewardsSet.reset();
}

void SeasonPassBaseData::AddIfAbsent(std::vector<int>& list, int index) {
  if (std::find(list.begin(), list.end(), index) != list.end()) return;
  list.push_back(index);
  SaveJsonObject(false);
}

bool SeasonPassBaseData::AddToTotal(std::vector<int>& list, std::optional<std::unordered_set<int>>& cache, int index) {
  if (!cache) cache.emplace(list.begin(), list.end());
  if (cache->contains(index)) return false;
  list.push_back(index);
  SaveJsonObject(false);
  cache->insert(index);
  return true;
}

}  // namespace tilvane::storage
