// The team chest's records as the client keeps them: one member of the chest leaderboard, the metadata
// written into it, the completed fetch result and the leaderboard's order.
#pragma once
#include <charconv>
#include <cstdint>
#include <string>
#include <vector>


namespace tilvane::teams {

// The JSON text kept in a member entry's Metadata.
struct TeamChestRecordMetaData {
  bool isLeader = false;
  std::string displayName;
  std::string avatarUrl;

  template <class Self, class Visitor>
  static void Fields(Self& self, Visitor&& field) {
    field("isLeader", self.isLeader);
    field("displayName", self.displayName);
    field("avatarUrl", self.avatarUrl);
  }
};

// One member in the chest leaderboard.
struct TeamChestLeaderboardUserData {
  TeamChestLeaderboardUserData() = default;
  // An empty ranking text gives -1, an empty keys text "0".
  TeamChestLeaderboardUserData(bool isOwner, const std::string& ranking, const std::string& medalAmount,
                               std::string userName, std::string metadata, std::string id,
                               std::int64_t submissionDateTime)
      : IsOwnerRecord(isOwner),
        UserName(std::move(userName)),
        Ranking(ranking.empty() ? -1 : ParseInt(ranking)),
        MedalAmount(medalAmount.empty() ? "0" : medalAmount),
        Metadata(std::move(metadata)),
        Id(std::move(id)),
        SubmissionDateTime(submissionDateTime) {}

  bool IsOwnerRecord = false;
  std::string UserName;
  int Ranking = -1;
  std::string MedalAmount = "0";  // decimal text
  std::string Metadata = "{}";    // TeamChestRecordMetaData as JSON
  std::string Id;                 // the member's user id
  std::int64_t SubmissionDateTime = 0;  // Unix seconds of the member's last update; 0 (the epoch) for none

  // The keys as a number; text that is not a whole number counts as 0.
  int Keys() const { return ParseInt(MedalAmount); }

  static int ParseInt(const std::string& text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? value : 0;
  }

  bool operator==(const TeamChestLeaderboardUserData&) const = default;
};

// The network fetch completed with the team's members.
struct TeamChestDataResponseDTO {
  std::vector<TeamChestLeaderboardUserData> users;
  int totalMedals = 0;
  std::string teamAvatar;
  std::string teamName;
  std::string teamId;
};

// The chest leaderboard's order: entries without a place last, more keys first, then the earlier update
// (a member who never sent a key carries the epoch and leads among equal keys). Compare returns <0, 0 or >0.
struct TeamChestLeaderboardUserDataComparer {
  static int Compare(const TeamChestLeaderboardUserData* x, const TeamChestLeaderboardUserData* y) {
    if (!x || !y) return 0;
    if (x->Ranking == -1) return 1;
    if (y->Ranking == -1) return -1;
    const int a = x->Keys();
    const int b = y->Keys();
    if (a != b) return b < a ? -1 : 1;
    if (x->SubmissionDateTime != y->SubmissionDateTime) return x->SubmissionDateTime < y->SubmissionDateTime ? -1 : 1;
    return 0;
  }
  bool operator()(const TeamChestLeaderboardUserData& x, const TeamChestLeaderboardUserData& y) const {
    return Compare(&x, &y) < 0;
  }
};

}  // namespace tilvane::teams
