/*
 * Stamps the moment a heart or a heart request goes to a friend and answers whether that happened
 * today. The public methods choose one of two lists in DataModel and a private pair does the work
 * for both, so hearts and requests follow the same rules without mixing. Stamping and asking both
 * use universal time, so the two sides of the comparison share one calendar.
 */
#include "storage/FriendsData.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "storage/DatabaseModelImpl.h"
#include "storage/FileTime.h"

namespace tilvane::storage {

template class DatabaseModel<FriendsDataModel>;

namespace {

// Null when no entry matches. The pointer leads into the list itself, so it is good only until the
// list grows or is replaced.
const HeartDetails* FindEntry(const std::vector<HeartDetails>& list, const std::string& userId) {
  const auto found = std::find_if(list.begin(), list.end(),
                                  [&userId](const HeartDetails& entry) { return entry.receiverUserId == userId; });
  return found != list.end() ? &*found : nullptr;
}

}  // namespace

void FriendsData::HeartSentToUser(const std::string& userId) { SentToUser(DataModel.heartsSentDetails, userId); }

void FriendsData::HeartRequestSentToUser(const std::string& userId) {
  SentToUser(DataModel.heartRequestsSentDetails, userId);
}

bool FriendsData::DidSendHeartTodayToUser(const std::string& userId) const {
  return DidSendTodayToUser(DataModel.heartsSentDetails, userId);
}

bool FriendsData::DidSendHeartRequestTodayToUser(const std::string& userId) const {
  return DidSendTodayToUser(DataModel.heartRequestsSentDetails, userId);
}

bool FriendsData::IsHeartDetailSentDateToday(const HeartDetails& entry) const {
  const std::optional<app::DateTime> sent = FileTime::FromFileTimeUtc(entry.sentDate);
  if (!sent) return false;
  // The whole calendar date: a heart sent on this day a year ago was not sent today.
  const app::DateTime now = app::DateTime::UtcNow();
  // A heart sent at 23:59 and checked at 00:01 gives false after two minutes: the calendar day
  // counts, not a span of 24 hours.
  return sent->Year() == now.Year() && sent->Month() == now.Month() && sent->Day() == now.Day();
}

void FriendsData::SentToUser(std::vector<HeartDetails>& list, const std::string& userId) {
  auto found = std::find_if(list.begin(), list.end(),
                            [&userId](const HeartDetails& entry) { return entry.receiverUserId == userId; });
  if (found == list.end()) {
    list.push_back(HeartDetails{userId, 0});
    // push_back may move the list to new memory, which would leave the old iterator dangling, so
    // it is taken again.
    found = list.end() - 1;
  }
  found->sentDate = FileTime::UtcNow();
  SaveJsonObject(false);
}

bool FriendsData::DidSendTodayToUser(const std::vector<HeartDetails>& list, const std::string& userId) const {
  const HeartDetails* entry = FindEntry(list, userId);
  return entry != nullptr && IsHeartDetailSentDateToday(*entry);
}

}  // namespace tilvane::storage
