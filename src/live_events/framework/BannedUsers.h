// The leaderboard's ban list: a public server document {"bannedUsersIds": [...]}. Bans stay on the client:
// banned players' lines are hidden, their scores are not touched.
#pragma once
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace tilvane::live_events {

struct BannedUsers {
  static constexpr const char* Collection = "bans";
  static constexpr const char* Key = "leaderboard";

  std::vector<std::string> bannedUsersIds;

  bool Contains(const std::string& id) const {
    return std::find(bannedUsersIds.begin(), bannedUsersIds.end(), id) != bannedUsersIds.end();
  }
  // A document that is not JSON, or has no list of texts, is an empty list; entries that are not texts
  // are skipped.
  static BannedUsers Parse(std::string_view text);
};

}  // namespace tilvane::live_events
