// The stored shape of the daily hearts: when a heart and a heart request were last sent to each friend.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace tilvane::storage {

struct HeartDetails {
  std::string receiverUserId;  // the friend's user id
  std::int64_t sentDate = 0;   // universal file time

  template <class Self, class Visitor>
  static void Fields(Self& self, Visitor&& field) {
    field("receiverUserId", self.receiverUserId);
    field("sentDate", self.sentDate);
  }
};

struct FriendsDataModel {
  std::vector<HeartDetails> heartsSentDetails;
  std::vector<HeartDetails> heartRequestsSentDetails;
  std::vector<HeartDetails> heartsRcvdDetails;  // stored and read back; nothing here changes it

  template <class Self, class Visitor>
  static void Fields(Self& self, Visitor&& field) {
    field("heartsSentDetails", self.heartsSentDetails);
    field("heartRequestsSentDetails", self.heartRequestsSentDetails);
    field("heartsRcvdDetails", self.heartsRcvdDetails);
  }
};

}  // namespace tilvane::storage
