// Conversions between directions, offsets, angles and direction groups.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "board/model/data/Int2.h"
#include "board/model/data/Side.h"

namespace tilvane::board {

// The functions rely on the numbers of Side: Right is 0, each step of 45 degrees counterclockwise
// adds one up to BottomRight at 7, and Null is -1. Y grows towards Top.
class SideUtil {
 public:
  // Fixed lists; their order is the order in which callers iterate.
  static constexpr std::array<Side, 2> HorizontalStraightSides{Side::Right, Side::Left};
  static constexpr std::array<Side, 2> VerticalStraightSides{Side::Top, Side::Bottom};
  // Opposite ends of one diagonal, four steps apart.
  static constexpr std::array<Side, 2> TopRightSlantedSides{Side::TopRight, Side::BottomLeft};
  static constexpr std::array<Side, 2> TopLeftSlantedSides{Side::TopLeft, Side::BottomRight};
  // ToStraightSideIndex gives positions in this order: Left is 4, and 4 / 2 = 2.
  static constexpr std::array<Side, 4> StraightSides{Side::Right, Side::Top, Side::Left, Side::Bottom};
  static constexpr std::array<Side, 5> EditorGravitySides{Side::Right, Side::Top, Side::Left, Side::Bottom,
                                                          Side::Null};
  static constexpr std::array<Side, 4> SlantedSides{Side::TopRight, Side::TopLeft, Side::BottomLeft,
                                                    Side::BottomRight};
  // The position of a side equals its number, and RotateSide takes the size as its modulus. Null
  // is left out.
  static constexpr std::array<Side, 8> AllSides{Side::Right,      Side::TopRight, Side::Top,
                                                Side::TopLeft,    Side::Left,     Side::BottomLeft,
                                                Side::Bottom,     Side::BottomRight};

  // Rounded to four decimals, so compare diagonal cosines and sines with a tolerance.
  static constexpr float sin45 = 0.7071f;

  // The reference is to one of the constant lists above and stays valid; a value other than
  // Horizontal gives the vertical pair.
  static const std::array<Side, 2>& GetDirectionSides(Direction direction);
  static Side RotateSide(Side side, int steps);
  static Side MirrorSide(Side side);
  static constexpr bool IsNotNull(Side side) { return side != Side::Null; }
  static constexpr bool IsHorizontal(Side side) { return side == Side::Right || side == Side::Left; }
  static constexpr bool IsVertical(Side side) { return side == Side::Top || side == Side::Bottom; }
  static constexpr bool IsStraight(Side side) { return IsHorizontal(side) || IsVertical(side); }
  static std::int32_t X(Side s);
  static std::int32_t Y(Side s);
  static Int2 ToInt2(Side s);
  static float Cos(Side s);
  static float Sin(Side s);
  static float ToAngle(Side s);
  // Null when the side has no horizontal part, as for Top; TopLeft gives Left.
  static Side Horizontal(Side s);
  static Side Vertical(Side s);
  // The two diagonals next to a straight side; throws std::out_of_range for any other value.
  static std::vector<Side> Slanted(Side s);
  static Side PrimarySlanted(Side s);
  static Side SecondarySlanted(Side s);
  static std::vector<Side> StraightSidesOf(Side side);
  static Side GravityStraightSideOf(Side side);
  // Meant for straight sides; a diagonal shares the index of the straight side numbered just below
  // it, so TopRight gives 0 like Right.
  static int ToStraightSideIndex(Side side);
  static Side GetDirection(Int2 distance);
  static int ConvertSideToDegree(Side side);
};

// Equality and hash of sides by their numbers, for hash maps keyed by Side.
struct SideComparer {
  bool operator()(Side a, Side b) const noexcept { return a == b; }
  // Null (-1) wraps to the largest std::size_t, which is still a valid hash.
  std::size_t operator()(Side s) const noexcept { return static_cast<std::size_t>(static_cast<std::int32_t>(s)); }
};

}  // namespace tilvane::board
