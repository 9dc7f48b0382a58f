/*
 * Merges two fetched lists into the lines to draw, working on copies so that the caller's lists
 * stay as they were. Arrange first refreshes the player's tickets, because the comparisons and
 * sorts after it read them. It then chooses between one joined list and a separate around area,
 * and last sorts, numbers and cuts the top list.
 */
#include "live_events/screens/MedalRaceLeaderboardLines.h"

#include <algorithm>
#include <cstddef>

namespace tilvane::live_events {
namespace {

using Lines = std::vector<LeaderboardUserData>;

// Reads the amount through the comparer's own conversion, so the comparisons here agree with the
// sort.
std::int64_t Tickets(const LeaderboardUserData& line) { return MedalBasedLeaderboardUserDataComparer::Amount(line.MedalAmount); }

const LeaderboardUserData* Own(const Lines& lines) {
  const auto it = std::find_if(lines.begin(), lines.end(), [](const LeaderboardUserData& l) { return l.IsOwnerRecord; });
  return it == lines.end() ? nullptr : &*it;
}

// Sorted by tickets (placeless lines last, ties in their order) and numbered from `first` on.
void SortAndNumber(Lines& lines, int first) {
  std::stable_sort(lines.begin(), lines.end(), MedalBasedLeaderboardUserDataComparer{});
  int place = first;
  for (LeaderboardUserData& line : lines)
    if (line.Ranking >= 1) line.Ranking = place++;
}

}  // namespace

bool MedalRaceLeaderboardLines::Shown(const LeaderboardUserData& line) {
  if (line.Ranking < 1) return false;
  return line.IsOwnerRecord || Tickets(line) >= 1;
}

MedalRaceLeaderboardLines MedalRaceLeaderboardLines::Arrange(Lines top, Lines around, int topCount, int aroundCount,
                                                             bool postActive, int selfTickets) {
  MedalRaceLeaderboardLines result;
  if (!postActive)
    for (Lines* list : {&top, &around})
      for (LeaderboardUserData& line : *list)
        if (line.IsOwnerRecord) line.MedalAmount = std::to_string(selfTickets);

  const LeaderboardUserData* ownInTop = Own(top);
  const LeaderboardUserData* ownAround = Own(around);
  bool near = false;
  if (ownInTop != nullptr || ownAround != nullptr) {
    bool decided = false;
    if (ownAround != nullptr && ownInTop == nullptr && !top.empty()) {
      auto weakest = top.begin();
      for (auto it = top.begin(); it != top.end(); ++it)
        if (Tickets(*it) < Tickets(*weakest)) weakest = it;
      // Only strictly fewer tickets give way. With 9, 5 and 5 on top, a player with 6 replaces the
      // first 5, and a player with 5 replaces nobody.
      if (Tickets(*weakest) < Tickets(*ownAround)) {
        *weakest = *ownAround;
        result.isOwnUserAddedToTopPlayers = true;
        near = decided = true;
      }
    }
    if (!decided) {
      // With 10 top and 5 around lines, place 15 is near, place 16 is not, and place 0 means no
      // place.
      const int place = (ownInTop != nullptr ? ownInTop : ownAround)->Ranking;
      near = place > 0 && place <= topCount + aroundCount;
    }
  }

  if (near) {
    // Lines of the around list are compared only with what the top list held before the merge, not
    // with each other.
    const std::size_t before = top.size();
    for (const LeaderboardUserData& line : around) {
      if (line.IsOwnerRecord && result.isOwnUserAddedToTopPlayers) continue;
      const bool known = std::any_of(top.begin(), top.begin() + static_cast<std::ptrdiff_t>(before),
                                     [&](const LeaderboardUserData& t) {
                                       return (line.Ranking >= 1 && t.Ranking == line.Ranking) || t.Id == line.Id;
                                     });
      if (!known) top.push_back(line);
    }
  } else if (ownInTop != nullptr || ownAround != nullptr) {
    result.around = around;
    std::stable_sort(result.around.begin(), result.around.end(), MedalBasedLeaderboardUserDataComparer{});
    // The start is read after sorting: a first line at place 41 numbers the area 41, 42, 43.
    const int first = result.around.empty() ? 1 : std::max(result.around.front().Ranking, 1);
    SortAndNumber(result.around, first);
    result.aroundShown = true;
  }

  SortAndNumber(top, 1);
  const auto own = std::find_if(top.begin(), top.end(), [](const LeaderboardUserData& l) { return l.IsOwnerRecord; });
  // With a topCount of 3 and five joined lines, a player in second place cuts the list to three;
  // in fourth place the five stay, so the own line is not lost.
  if (own != top.end() && own - top.begin() < topCount) top.resize(std::min<std::size_t>(top.size(), topCount));
  result.top = std::move(top);
  return result;
}

}  // namespace tilvane::live_events
