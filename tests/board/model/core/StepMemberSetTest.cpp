#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "board/model/core/StepMemberSet.h"

namespace tilvane::board {
namespace {

struct Piece {
  int id = 0;
};

std::vector<int> IdsOf(const StepMemberSet<std::shared_ptr<Piece>>& set) {
  std::vector<int> ids;
  for (const auto& member : set) ids.push_back(member->id);
  return ids;
}

// Steps of different sizes, one after the other in the same set, as the board's steps refill it: a step's members
// come back in the order they were first added, and nothing of an earlier step is left once it is cleared, however
// the members' addresses collided in the table and however often it grew.
TEST(StepMemberSetTest, EachStepHoldsOnlyItsOwnMembersInTheOrderTheyCame) {
  std::vector<std::shared_ptr<Piece>> pieces;
  for (int i = 0; i < 400; ++i) pieces.push_back(std::make_shared<Piece>(Piece{i}));
  struct Step {
    int first;
    int count;
    int stride;
  };
  const std::vector<Step> steps = {{0, 3, 1}, {0, 400, 1}, {7, 50, 3}, {0, 1, 1}, {1, 130, 3}, {399, 1, 1}, {0, 0, 1}};
  StepMemberSet<std::shared_ptr<Piece>> set;
  for (const Step& step : steps) {
    set.clear();
    std::vector<int> expected;
    for (int n = 0; n < step.count; ++n) {
      const int at = (step.first + n * step.stride) % 400;
      const bool added = set.insert(pieces[static_cast<std::size_t>(at)]);
      const bool isNew = std::find(expected.begin(), expected.end(), at) == expected.end();
      EXPECT_EQ(added, isNew) << "piece " << at;
      if (isNew) expected.push_back(at);
      EXPECT_FALSE(set.insert(pieces[static_cast<std::size_t>(at)])) << "a second insert adds nothing";
    }
    EXPECT_EQ(IdsOf(set), expected);
    for (int i = 0; i < 400; ++i) {
      const bool listed = std::find(expected.begin(), expected.end(), i) != expected.end();
      EXPECT_EQ(set.contains(pieces[static_cast<std::size_t>(i)]), listed)
          << "piece " << i << " in a step of " << step.count << " from " << step.first;
    }
  }
}

TEST(StepMemberSetTest, ASharedMemberLivesUntilTheSetIsClearedAndNullIsNeverAMember) {
  StepMemberSet<std::shared_ptr<Piece>> set;
  std::weak_ptr<Piece> watched;
  {
    auto piece = std::make_shared<Piece>();
    watched = piece;
    set.insert(piece);
  }
  EXPECT_FALSE(watched.expired()) << "held by the step";
  set.clear();
  EXPECT_TRUE(watched.expired());

  EXPECT_FALSE(set.insert(nullptr));
  EXPECT_FALSE(set.contains(nullptr));
  EXPECT_TRUE(set.empty());

  StepMemberSet<Piece*> cells;
  Piece cell;
  EXPECT_TRUE(cells.insert(&cell));
  EXPECT_TRUE(cells.contains(&cell));
  EXPECT_FALSE(cells.contains(nullptr));
}

}  // namespace
}  // namespace tilvane::board
