/*
 * Answers questions about board sides: offsets, cosines, angles, neighbouring diagonals, rotation.
 * Offsets, cosines, sines and components come from one constant table read through Row, while
 * rotation and angles are worked out from the side's number and the grouping functions switch on
 * it. A number outside -1..7 gets a zero or Null answer from the table lookups, but Slanted,
 * StraightSidesOf, GravityStraightSideOf and ConvertSideToDegree throw std::out_of_range. Nothing
 * here changes state, so calls may come in any order.
 */
#include "board/model/data/SideUtil.h"

#include <stdexcept>
#include <string>

namespace tilvane::board {

namespace {
struct SideRow {
  std::int32_t x, y;
  float cos, sin;
  Side horizontal, vertical;
};
constexpr float k = SideUtil::sin45;
// Rows for Null and Right .. BottomRight.
constexpr SideRow kRows[9] = {
    {0, 0, 0.0f, 0.0f, Side::Null, Side::Null},            // Null
    {1, 0, 1.0f, 0.0f, Side::Right, Side::Null},           // Right
    {1, 1, k, k, Side::Right, Side::Top},                  // TopRight
    {0, 1, 0.0f, 1.0f, Side::Null, Side::Top},             // Top
    {-1, 1, -k, k, Side::Left, Side::Top},                 // TopLeft
    {-1, 0, -1.0f, 0.0f, Side::Left, Side::Null},          // Left
    {-1, -1, -k, -k, Side::Left, Side::Bottom},            // BottomLeft
    {0, -1, 0.0f, -1.0f, Side::Null, Side::Bottom},        // Bottom
    {1, -1, k, -k, Side::Right, Side::Bottom},             // BottomRight
};
// Stands in for numbers outside the table; its contents equal the Null row, so both read as no
// movement.
constexpr SideRow kNone{0, 0, 0.0f, 0.0f, Side::Null, Side::Null};

// Null is -1, hence the shift by one: Top is 2 and reads kRows[3]. The rows must stay in the order
// of the side numbers.
const SideRow& Row(Side s) {
  const auto v = static_cast<std::int32_t>(s);
  if (v < -1 || v > 7) return kNone;
  return kRows[v + 1];
}

bool InRange(Side s) {
  const auto v = static_cast<std::int32_t>(s);
  return v >= -1 && v <= 7;
}

[[noreturn]] void OutOfRange(const char* parameter, Side s) {
  throw std::out_of_range(std::string(parameter) + ": side " + std::to_string(static_cast<std::int32_t>(s)) +
                          " is out of range");
}
}  // namespace

const std::array<Side, 2>& SideUtil::GetDirectionSides(Direction direction) {
  return direction == Direction::Horizontal ? HorizontalStraightSides : VerticalStraightSides;
}

// The sum is 64-bit so that a large step count cannot overflow. The remainder keeps the sign of
// the sum, so a negative one is lifted by 8: Right (0) turned by -1 gives -1, then 7, BottomRight.
Side SideUtil::RotateSide(Side side, int steps) {
  const auto count = static_cast<std::int64_t>(AllSides.size());
  std::int64_t v = (static_cast<std::int64_t>(static_cast<std::int32_t>(side)) + steps) % count;
  if (v < 0) v += count;
  return static_cast<Side>(v);
}

// Four steps of 45 degrees make a half turn: TopRight (1) becomes BottomLeft (5).
Side SideUtil::MirrorSide(Side side) { return RotateSide(side, 4); }

std::int32_t SideUtil::X(Side s) { return Row(s).x; }
std::int32_t SideUtil::Y(Side s) { return Row(s).y; }
Int2 SideUtil::ToInt2(Side s) { return {Row(s).x, Row(s).y}; }
float SideUtil::Cos(Side s) { return Row(s).cos; }
float SideUtil::Sin(Side s) { return Row(s).sin; }

// Null gives 0, the same as Right, so the angle alone cannot tell them apart. TopLeft (3) gives
// 135.
float SideUtil::ToAngle(Side s) {
  const auto v = static_cast<std::int32_t>(s);
  if (v < 0 || v > 7) return 0.0f;
  return static_cast<float>(v) * 45.0f;
}

Side SideUtil::Horizontal(Side s) { return Row(s).horizontal; }
Side SideUtil::Vertical(Side s) { return Row(s).vertical; }

std::vector<Side> SideUtil::Slanted(Side s) {
  switch (s) {
    case Side::Right: return {Side::TopRight, Side::BottomRight};
    case Side::Top: return {Side::TopRight, Side::TopLeft};
    case Side::Left: return {Side::TopLeft, Side::BottomLeft};
    case Side::Bottom: return {Side::BottomLeft, Side::BottomRight};
    default: OutOfRange("s", s);
  }
}

// For Right and Left this is the lower diagonal, for Top and Bottom the right one. Slanted does
// not list it first in general: for Right it starts with TopRight.
Side SideUtil::PrimarySlanted(Side s) {
  switch (s) {
    case Side::Right: return Side::BottomRight;
    case Side::Top: return Side::TopRight;
    case Side::Left: return Side::BottomLeft;
    case Side::Bottom: return Side::BottomRight;
    default: return Side::Null;
  }
}

Side SideUtil::SecondarySlanted(Side s) {
  switch (s) {
    case Side::Right: return Side::TopRight;
    case Side::Top: return Side::TopLeft;
    case Side::Left: return Side::TopLeft;
    case Side::Bottom: return Side::BottomLeft;
    default: return Side::Null;
  }
}

std::vector<Side> SideUtil::StraightSidesOf(Side side) {
  // Checked first because the table lookups below would turn a bad number into Null without an
  // error.
  if (!InRange(side)) OutOfRange("side", side);
  if (side == Side::Null) return {Side::Null};
  if (IsStraight(side)) return {side};
  // The vertical part comes first: TopLeft gives Top, then Left.
  return {Vertical(side), Horizontal(side)};
}

// A diagonal goes with its vertical part, so BottomLeft gives Bottom.
Side SideUtil::GravityStraightSideOf(Side side) {
  switch (side) {
    case Side::Null: return Side::Null;
    case Side::Right: return Side::Right;
    case Side::Left: return Side::Left;
    case Side::TopRight:
    case Side::Top:
    case Side::TopLeft: return Side::Top;
    case Side::BottomLeft:
    case Side::Bottom:
    case Side::BottomRight: return Side::Bottom;
  }
  // Reached only by a number that is none of the nine sides.
  OutOfRange("side", side);
}

int SideUtil::ToStraightSideIndex(Side side) { return static_cast<std::int32_t>(side) / 2; }

// Only the signs count, not the lengths: (3, -1) gives BottomRight and (0, 0) gives Null.
Side SideUtil::GetDirection(Int2 distance) {
  if (distance.x > 0) return distance.y == 0 ? Side::Right : (distance.y > 0 ? Side::TopRight : Side::BottomRight);
  if (distance.x == 0) return distance.y > 0 ? Side::Top : (distance.y < 0 ? Side::Bottom : Side::Null);
  return distance.y == 0 ? Side::Left : (distance.y > 0 ? Side::TopLeft : Side::BottomLeft);
}

int SideUtil::ConvertSideToDegree(Side side) {
  switch (side) {
    case Side::Right: return 0;
    case Side::Top: return 90;
    case Side::Left: return 180;
    case Side::Bottom: return 270;
    default: OutOfRange("side", side);
  }
}

}  // namespace tilvane::board
