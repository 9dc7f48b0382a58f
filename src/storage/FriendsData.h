// When a heart and a heart request were last sent to each friend: one entry per friend for ever, updated in
// place. Mirrored to the server, not for guest accounts. Dates are the device clock's universal time.
#pragma once
#include <string>
#include <vector>

#include "storage/DatabaseModel.h"
#include "storage/FriendsDataModel.h"

namespace tilvane::storage {

class FriendsData final : public DatabaseModel<FriendsDataModel> {
 public:
  using DatabaseModel::DatabaseModel;

  // Dates the friend's entry (made when there is none; ids match exactly) now, and saves.
  void HeartSentToUser(const std::string& userId);
  void HeartRequestSentToUser(const std::string& userId);
  // False for a friend with no entry.
  bool DidSendHeartTodayToUser(const std::string& userId) const;
  bool DidSendHeartRequestTodayToUser(const std::string& userId) const;
  // Whether the entry was dated on today's universal calendar date (year, month and day).
  bool IsHeartDetailSentDateToday(const HeartDetails& entry) const;

 private:
  void SentToUser(std::vector<HeartDetails>& list, const std::string& userId);
  bool DidSendTodayToUser(const std::vector<HeartDetails>& list, const std::string& userId) const;
};

}  // namespace tilvane::storage
