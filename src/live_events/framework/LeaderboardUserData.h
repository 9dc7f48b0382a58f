// One line of a leaderboard as the screens show it, made from a backend record, and the two orders the
// screens sort lines in.
#pragma once
#include <charconv>
#include <cstdint>
#include <string>

namespace tilvane::live_events {

struct LeaderboardUserData {
  bool IsOwnerRecord = false;
  std::string UserName;
  int Ranking = -1;            // -1 when the backend gave none
  std::string MedalAmount = "0";  // the score as text
  std::string Metadata = "{}";    // JSON written with the record (outside input)
  std::string Id;                 // the owner's user id

  bool operator==(const LeaderboardUserData&) const = default;
};

// By place, lines without one last. Returns <0, 0 or >0 as a comparer does.
struct RankBasedLeaderboardUserDataComparer {
  static int Compare(const LeaderboardUserData* x, const LeaderboardUserData* y) {
    if (!x || !y) return 0;
    if (x->Ranking == -1) return 1;
    if (y->Ranking == -1) return -1;
    return x->Ranking < y->Ranking ? -1 : (x->Ranking > y->Ranking ? 1 : 0);
  }
  bool operator()(const LeaderboardUserData& x, const LeaderboardUserData& y) const { return Compare(&x, &y) < 0; }
};

// By score as a whole number, larger first; lines without a place last. A score that is not a number
// counts as 0.
struct MedalBasedLeaderboardUserDataComparer {
  static std::int64_t Amount(const std::string& text) {
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? value : 0;
  }
  static int Compare(const LeaderboardUserData* x, const LeaderboardUserData* y) {
    if (!x || !y) return 0;
    if (x->Ranking == -1) return 1;
    if (y->Ranking == -1) return -1;
    const std::int64_t a = Amount(x->MedalAmount);
    const std::int64_t b = Amount(y->MedalAmount);
    return a > b ? -1 : (a < b ? 1 : 0);
  }
  bool operator()(const LeaderboardUserData& x, const LeaderboardUserData& y) const { return Compare(&x, &y) < 0; }
};

}  // namespace tilvane::live_events
