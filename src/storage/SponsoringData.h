// Sponsored events, the sponsor's splash picture, and the sponsored map objects and remote tasks already
// claimed or seen. Mirrored to the server, not for guest accounts.
#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "storage/DatabaseModel.h"
#include "storage/SponsoringDataModel.h"

namespace tilvane::storage {

class SponsoringData final : public DatabaseModel<SponsoringDataModel> {
 public:
  using DatabaseModel::DatabaseModel;

  // A new map built from the stored pairs: changing it changes nothing stored until it is set back.
  std::map<std::string, std::int64_t> SponsoringEventActivations() const {
    return DataModel.sponsoringEventActivations.ToDictionary();
  }
  void SetSponsoringEventActivations(const std::map<std::string, std::int64_t>& value) {
    DataModel.sponsoringEventActivations.FromDictionary(value);
    SaveJsonObject(false);
  }
  const std::string& SplashImageUrl() const { return DataModel.splashImageUrl; }
  void SetSplashImageUrl(std::string value) { Set(DataModel.splashImageUrl, std::move(value)); }
  std::vector<int>& SponsoringMapObjectClaimedIds() { return DataModel.sponsoringMapObjectClaimedIds; }
  void SetSponsoringMapObjectClaimedIds(std::vector<int> value) {
    Set(DataModel.sponsoringMapObjectClaimedIds, std::move(value));
  }
  std::vector<int>& RemoteTasksSeenIds() { return DataModel.remoteTasksSeenIds; }
  void SetRemoteTasksSeenIds(std::vector<int> value) { Set(DataModel.remoteTasksSeenIds, std::move(value)); }
  std::vector<int>& LuckyWheelRemoteTaskSeenIds() { return DataModel.luckyWheelRemoteTaskSeenIds; }
  void SetLuckyWheelRemoteTaskSeenIds(std::vector<int> value) {
    Set(DataModel.luckyWheelRemoteTaskSeenIds, std::move(value));
  }

  // Append the id (also when it is already there) and save.
  void AddSponsoringMapObjectClaimedId(int id) { Append(DataModel.sponsoringMapObjectClaimedIds, id); }
  void AddRemoteTaskSeenId(int id) { Append(DataModel.remoteTasksSeenIds, id); }
  void AddLuckyWheelRemoteTaskSeenId(int id) { Append(DataModel.luckyWheelRemoteTaskSeenIds, id); }
  // Empty the list and save.
  void ClearSponsoringMapObjectClaimedId() { Set(DataModel.sponsoringMapObjectClaimedIds, std::vector<int>{}); }
  void ClearRemoteTaskSeenId() { Set(DataModel.remoteTasksSeenIds, std::vector<int>{}); }
  void ClearLuckyWheelRemoteTaskSeenId() { Set(DataModel.luckyWheelRemoteTaskSeenIds, std::vector<int>{}); }

 private:
  void Append(std::vector<int>& list, int id) {
    list.push_back(id);
    SaveJsonObject(false);
  }
};

}  // namespace tilvane::storage
