/*
 * Pins down the cell coordinate Int2 and the eight-way Side helpers, which build on each other:
 * adding a Side to a cell steps to a neighbour, and the difference of two cells maps back to a
 * Side. The expected values fix the shared convention that x grows to the right and y grows
 * upward. They also fix the text form and the hash of a cell, so a change to either shows here
 * first.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <unordered_set>
#include <vector>

#include "board/model/data/Int2.h"
#include "board/model/data/SideUtil.h"

namespace tilvane::board {
namespace {

TEST(Int2Test, ToStraightSideAndRelativeSide) {
  struct Case {
    Int2 coord;
    Side expected;
  };
  const std::vector<Case> straight = {
      {{0, 0}, Side::Null},  {{1, 1}, Side::Null},  {{0, -1}, Side::Bottom}, {{0, 1}, Side::Top},
      {{-1, 0}, Side::Left}, {{1, 0}, Side::Right}, {{2, 0}, Side::Null},    {{-1, -1}, Side::Null},
  };
  // Only a step of length one along an axis names a straight side; the zero vector, diagonals and
  // longer steps such as (2, 0) give Null.
  for (const Case& c : straight) EXPECT_EQ(c.coord.ToStraightSide(), c.expected) << c.coord.ToString();

  // The result tells where the first cell lies as seen from the second: (2, 3) - (1, 3) = (1, 0),
  // which is Right.
  EXPECT_EQ(Int2::RelativeSide({2, 3}, {1, 3}), Side::Right);
  EXPECT_EQ(Int2::RelativeSide({1, 3}, {2, 3}), Side::Left);
  EXPECT_EQ(Int2::RelativeSide({3, 3}, {1, 3}), Side::Null);
  // Far-apart markers must not overflow into a neighbour.
  EXPECT_EQ(Int2::RelativeSide(Int2::Null, Int2::invalid), Side::Null);
}

TEST(Int2Test, Distances) {
  const Int2 origin{0, 0};
  // The four-side distance adds the components, 3 + 5 = 8; the eight-side one takes the larger, 5,
  // because a diagonal step covers both axes.
  EXPECT_EQ(origin.FourSideDistanceTo({3, -5}), 8);
  EXPECT_EQ(origin.EightSideDistanceTo({3, -5}), 5);
  EXPECT_EQ(Int2(-2, 4).SelfDistance(), 6);
  // Counts like the four-side distance: 3 + 2 = 5.
  EXPECT_EQ(Int2::DistanceOf({1, 1}, {4, -1}), 5);
  EXPECT_EQ(Int2(-3, 2).Abs(), Int2(3, 2));
  // The upper corner still counts as a hit, so that limit is inclusive.
  EXPECT_TRUE(Int2(2, 2).IsItHit(0, 0, 2, 2));
  EXPECT_FALSE(Int2(3, 2).IsItHit(0, 0, 2, 2));
}

TEST(Int2Test, ArithmeticAndNeighbours) {
  EXPECT_EQ(Int2(1, 2) + Int2(3, 4), Int2(4, 6));
  EXPECT_EQ(Int2(1, 2) - Int2(3, 4), Int2(-2, -2));
  EXPECT_EQ(Int2(1, -2) * 3, Int2(3, -6));
  EXPECT_EQ(2 * Int2(1, -2), Int2(2, -4));
  // TopLeft is the offset (-1, +1); Null below is no step at all.
  EXPECT_EQ(Int2(4, 4) + Side::TopLeft, Int2(3, 5));
  EXPECT_EQ(Int2(4, 4) + Side::Null, Int2(4, 4));
  // The vectors compare element by element, so the order right, top, left, bottom is part of the
  // contract.
  EXPECT_EQ(Int2::GetAdjacentCoords({4, 4}), (std::vector<Int2>{{5, 4}, {4, 5}, {3, 4}, {4, 3}}));
}

TEST(Int2Test, TextFormAndParse) {
  EXPECT_EQ(Int2(-1, 7).ToString(), "(-1, 7)");
  EXPECT_EQ(Int2::Parse("(3, -2)"), Int2(3, -2));
  // Parse finds the pair inside other text and does not need the space that ToString writes after
  // the comma.
  EXPECT_EQ(Int2::Parse("at (10,20) here"), Int2(10, 20));
  EXPECT_EQ(Int2::Parse(Int2(-5, 0).ToString()), Int2(-5, 0));

  // The last text has the right form but a number too large for an int; it must give the same
  // FormatError as malformed text.
  for (const std::string raw : {"1,2", "", "(1;2)", "(a, b)", "(99999999999, 1)"}) {
    try {
      Int2::Parse(raw);
      FAIL() << "parsed " << raw;
    } catch (const FormatError& e) {
      // The message is compared whole, so any rewording has to be made here as well.
      EXPECT_EQ(std::string(e.what()),
                "Can't to parse \"" + raw + "\" to Int2 format. It must have next format: (int,int)");
    }
  }
}

TEST(Int2Test, EqualCoordinatesHashEqually) {
  const Int2 a{2, 5};
  const Int2 b = Int2::Parse("(2, 5)");
  EXPECT_EQ(std::hash<Int2>{}(a), std::hash<Int2>{}(b));
  std::unordered_set<Int2> set{a, {5, 2}, Int2::invalid};
  EXPECT_TRUE(set.contains(b));
  // (2, 5) and (5, 2) are separate members: the order of the components counts.
  EXPECT_EQ(set.size(), 3u);
  // Maps keyed by cells are walked in the order of these values, which recorded games depend on: a cell
  // hashes as its text "x,y" always has.
  for (const auto& [cell, text] : std::vector<std::pair<Int2, std::string>>{
           {{0, 0}, "0,0"}, {{-3, 12}, "-3,12"}, {Int2::Null, "2147483647,2147483647"}, {{-2147483647 - 1, -1}, "-2147483648,-1"}})
    EXPECT_EQ(std::hash<Int2>{}(cell), std::hash<std::string_view>{}(text)) << text;
}

TEST(SideUtilTest, RotateAndMirror) {
  struct Case {
    Side side;
    int steps;
    Side expected;
  };
  // Sides run counter-clockwise in steps of 45 degrees from Right to BottomRight and wrap after
  // eight. Left is four steps past Right, so five back lands one before Right, on BottomRight.
  // Null counts as the place just before Right, hence BottomRight even for zero steps.
  const std::vector<Case> cases = {
      {Side::Left, -5, Side::BottomRight}, {Side::BottomRight, 1, Side::Right}, {Side::Right, 16, Side::Right},
      {Side::Null, 0, Side::BottomRight},  {Side::Top, -2, Side::Right},
  };
  for (const Case& c : cases) EXPECT_EQ(SideUtil::RotateSide(c.side, c.steps), c.expected);
  // Mirroring is a half turn of four steps, which by the same count takes Null to TopLeft.
  EXPECT_EQ(SideUtil::MirrorSide(Side::Null), Side::TopLeft);
  EXPECT_EQ(SideUtil::MirrorSide(Side::TopRight), Side::BottomLeft);
}

TEST(SideUtilTest, ComponentsOffsetsAndAngles) {
  EXPECT_EQ(SideUtil::Horizontal(Side::Top), Side::Null);
  EXPECT_EQ(SideUtil::Vertical(Side::Left), Side::Null);
  EXPECT_EQ(SideUtil::Horizontal(Side::BottomLeft), Side::Left);
  EXPECT_EQ(SideUtil::Vertical(Side::BottomLeft), Side::Bottom);
  EXPECT_EQ(SideUtil::ToStraightSideIndex(Side::Null), 0);
  EXPECT_EQ(SideUtil::ToStraightSideIndex(Side::Bottom), 3);
  EXPECT_EQ(SideUtil::ToInt2(Side::BottomRight), Int2(1, -1));
  // A value outside the enum gives a zero offset here, while the group functions tested below
  // throw.
  EXPECT_EQ(SideUtil::ToInt2(static_cast<Side>(42)), Int2(0, 0));
  // The expected value has four decimals; the exact cosine, -0.70710678, would fail this
  // comparison.
  EXPECT_FLOAT_EQ(SideUtil::Cos(Side::TopLeft), -0.7071f);
  EXPECT_FLOAT_EQ(SideUtil::ToAngle(Side::BottomRight), 315.0f);
  EXPECT_FLOAT_EQ(SideUtil::ToAngle(Side::Null), 0.0f);
  // Only the signs of the components matter, so long vectors have a direction too, unlike in
  // ToStraightSide.
  EXPECT_EQ(SideUtil::GetDirection({5, -3}), Side::BottomRight);
  EXPECT_EQ(SideUtil::GetDirection({0, 0}), Side::Null);
  EXPECT_EQ(SideUtil::GetDirection({-2, 0}), Side::Left);
  EXPECT_EQ(SideUtil::ConvertSideToDegree(Side::Left), 180);
}

TEST(SideUtilTest, GroupsAndTheirErrors) {
  EXPECT_EQ(SideUtil::Slanted(Side::Top), (std::vector<Side>{Side::TopRight, Side::TopLeft}));
  EXPECT_EQ(SideUtil::StraightSidesOf(Side::TopRight), (std::vector<Side>{Side::Top, Side::Right}));
  EXPECT_EQ(SideUtil::StraightSidesOf(Side::Null), (std::vector<Side>{Side::Null}));
  EXPECT_EQ(SideUtil::GravityStraightSideOf(Side::BottomLeft), Side::Bottom);
  EXPECT_EQ(SideUtil::PrimarySlanted(Side::Bottom), Side::BottomRight);
  // A diagonal has no secondary slant and gives Null instead of throwing.
  EXPECT_EQ(SideUtil::SecondarySlanted(Side::TopLeft), Side::Null);

  EXPECT_THROW(SideUtil::Slanted(Side::TopRight), std::out_of_range);
  EXPECT_THROW(SideUtil::StraightSidesOf(static_cast<Side>(8)), std::out_of_range);
  EXPECT_THROW(SideUtil::GravityStraightSideOf(static_cast<Side>(-2)), std::out_of_range);
  // Unlike ToAngle, which returns 0 for Null, this conversion refuses it.
  EXPECT_THROW(SideUtil::ConvertSideToDegree(Side::Null), std::out_of_range);
  try {
    SideUtil::Slanted(Side::Null);
  } catch (const std::out_of_range& e) {
    // With position 0, rfind can match only at the very start, so the message must begin with
    // "s:".
    EXPECT_EQ(std::string(e.what()).rfind("s:", 0), 0u) << e.what();
  }
}

}  // namespace
}  // namespace tilvane::board
