// The stored shape of the sponsored events: when each was activated, the sponsor's splash picture, and
// the sponsored map objects and remote tasks already claimed or seen.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "storage/SerializableDictionary.h"

namespace tilvane::storage {

struct SponsoringDataModel {
  SerializableDictionary<std::string, std::int64_t> sponsoringEventActivations;  // by sponsored event id
  std::string splashImageUrl;
  std::vector<int> sponsoringMapObjectClaimedIds;
  std::vector<int> remoteTasksSeenIds;
  std::vector<int> luckyWheelRemoteTaskSeenIds;

  template <class Self, class Visitor>
  static void Fields(Self& self, Visitor&& field) {
    field("sponsoringEventActivations", self.sponsoringEventActivations);
    field("splashImageUrl", self.splashImageUrl);
    field("sponsoringMapObjectClaimedIds", self.sponsoringMapObjectClaimedIds);
    field("remoteTasksSeenIds", self.remoteTasksSeenIds);
    field("luckyWheelRemoteTaskSeenIds", self.luckyWheelRemoteTaskSeenIds);
  }
};

}  // namespace tilvane::storage
