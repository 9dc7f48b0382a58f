// The medal race popup's leaderboard: the near test, merging the lines around the player into the top list,
// renumbering, the player's line taking the weakest top place, and which lines are drawn.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "live_events/screens/MedalRaceLeaderboardLines.h"

namespace tilvane::live_events {
namespace {

// The id is made from the place the line was fetched with. It stays the same when the list is
// renumbered, so a moved line can still be recognised.
LeaderboardUserData Line(int place, int tickets, bool own = false) {
  LeaderboardUserData line;
  line.Ranking = place;
  line.MedalAmount = std::to_string(tickets);
  line.IsOwnerRecord = own;
  line.Id = own ? "me" : "u" + std::to_string(place);
  line.UserName = line.Id;
  return line;
}

// The top five: 100, 90, 80, 70, 60 tickets.
std::vector<LeaderboardUserData> TopFive() {
  return {Line(1, 100), Line(2, 90), Line(3, 80), Line(4, 70), Line(5, 60)};
}

// Joins the id and the present place: "u7@6" is the line fetched at place 7 and now shown at 6.
// One comparison thus checks both order and numbering.
std::vector<std::string> Ids(const std::vector<LeaderboardUserData>& lines) {
  std::vector<std::string> ids;
  for (const auto& l : lines) ids.push_back(l.Id + "@" + std::to_string(l.Ranking));
  return ids;
}

// The top count and the count around the player. Their sum, 9, is the last place that is merged
// into the top list; from place 10 on the around area is shown.
constexpr int M = 5;
constexpr int N = 4;

TEST(MedalRaceLeaderboardLinesTest, APlayerWithinTheTopAndAroundCountsIsMergedIntoTheTopList) {
  // The player is at place 9, exactly on the limit of 5 + 4. Places 6 is missing from the data, so
  // merging must close the gap.
  const auto around = std::vector{Line(7, 50), Line(8, 45), Line(9, 40, true), Line(10, 30), Line(11, 20)};
  const auto lines = MedalRaceLeaderboardLines::Arrange(TopFive(), around, M, N, false, 40);
  EXPECT_FALSE(lines.aroundShown);
  EXPECT_FALSE(lines.isOwnUserAddedToTopPlayers);
  EXPECT_EQ(Ids(lines.top), (std::vector<std::string>{"u1@1", "u2@2", "u3@3", "u4@4", "u5@5", "u7@6", "u8@7", "me@8",
                                                        "u10@9", "u11@10"}))
      << "sorted by tickets and numbered 1, 2, 3...; not cut, the player being below the fifth";
}

TEST(MedalRaceLeaderboardLinesTest, APlayerFurtherDownSeesTheAroundAreaRenumberedFromItsFirstSortedLine) {
  // Handed over out of order on purpose. By tickets the order is 50, 45, 40, 30, 20, and the first
  // line's place, 8, starts the count. Taking it before sorting would start at 10.
  const auto around = std::vector{Line(10, 40, true), Line(8, 50), Line(9, 45), Line(12, 20), Line(11, 30)};
  const auto lines = MedalRaceLeaderboardLines::Arrange(TopFive(), around, M, N, false, 40);
  EXPECT_TRUE(lines.aroundShown);
  EXPECT_EQ(Ids(lines.around), (std::vector<std::string>{"u8@8", "u9@9", "me@10", "u11@11", "u12@12"}));
  EXPECT_EQ(lines.top.size(), 5u);
}

TEST(MedalRaceLeaderboardLinesTest, TicketsWonSinceTheFetchCanPutThePlayerInTheWeakestTopPlace) {
  const auto around = std::vector{Line(7, 50), Line(8, 45), Line(9, 40, true), Line(10, 30), Line(11, 20)};
  // The 65 current tickets replace the stored 40. They beat the fifth line's 60 but not the
  // fourth's 70, so the player ends up at place 5.
  const auto lines = MedalRaceLeaderboardLines::Arrange(TopFive(), around, M, N, false, 65);
  EXPECT_TRUE(lines.isOwnUserAddedToTopPlayers);
  EXPECT_FALSE(lines.aroundShown);
  EXPECT_EQ(Ids(lines.top), (std::vector<std::string>{"u1@1", "u2@2", "u3@3", "u4@4", "me@5"}))
      << "the fifth line gave way and the list is cut to the top five";
  EXPECT_EQ(lines.top.back().MedalAmount, "65");

  // After the contest the stored score stands: 40 tickets do not beat the fifth line.
  const auto over = MedalRaceLeaderboardLines::Arrange(TopFive(), around, M, N, true, 65);
  EXPECT_FALSE(over.isOwnUserAddedToTopPlayers);
}

TEST(MedalRaceLeaderboardLinesTest, WithoutAnOwnLineTheAroundAreaIsHidden) {
  // The one line around belongs to somebody else, and without the player's own line there is
  // nothing to centre the area on.
  const auto lines = MedalRaceLeaderboardLines::Arrange(TopFive(), {Line(20, 5)}, M, N, false, 0);
  EXPECT_FALSE(lines.aroundShown);
  EXPECT_TRUE(lines.around.empty());
  EXPECT_EQ(lines.top.size(), 5u);
}

TEST(MedalRaceLeaderboardLinesTest, OnlyPlacedLinesWithTicketsAreDrawnButThePlayersAlways) {
  struct Case {
    LeaderboardUserData line;
    bool shown;
  };
  // A place must be 1 or higher for everyone. Tickets must be above zero except on the player's
  // own line, so that line is drawn with 0 tickets at place 3 but not with 50 tickets at place -1.
  const Case cases[] = {{Line(3, 12), true}, {Line(3, 0), false}, {Line(3, 0, true), true}, {Line(-1, 50), false},
                        {Line(-1, 50, true), false}, {Line(0, 5), false}};
  for (const Case& c : cases)
    EXPECT_EQ(MedalRaceLeaderboardLines::Shown(c.line), c.shown) << c.line.Id << " at " << c.line.Ranking << " with "
                                                                 << c.line.MedalAmount;
}

}  // namespace
}  // namespace tilvane::live_events
