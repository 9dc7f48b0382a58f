/*
 * Measures grid distances, finds neighbouring cells and sides, and turns coordinates into text,
 * back again and into hashes. The distances go through AbsDiff, which widens to 64 bits, and come
 * back through Clamp32, so a marker such as Null gives a very large distance instead of an
 * overflow. RelativeSide ends in ToStraightSide, and Parse accepts the text that ToString writes.
 */
#include "board/model/data/Int2.h"

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <limits>
#include <regex>

#include "board/model/data/SideUtil.h"

namespace tilvane::board {

const Int2 Int2::invalid{-1, -1};
const Int2 Int2::Null{std::numeric_limits<std::int32_t>::max(), std::numeric_limits<std::int32_t>::max()};
const Int2 Int2::zero{0, 0};
const Int2 Int2::right{1, 0};
const Int2 Int2::up{0, 1};
const Int2 Int2::left{-1, 0};
const Int2 Int2::down{0, -1};
const Int2 Int2::one{1, 1};

namespace {
// Differences of far-apart coordinates can leave 32 bits; the distances are taken in 64 bits and clamped.
std::int32_t Clamp32(std::int64_t v) {
  // Only the upper end is tested: the callers here pass sums or maxima of absolute values, which
  // are never negative.
  if (v > std::numeric_limits<std::int32_t>::max()) return std::numeric_limits<std::int32_t>::max();
  return static_cast<std::int32_t>(v);
}
std::int64_t AbsDiff(std::int32_t a, std::int32_t b) {
  // Both sides are widened before the subtraction, since 2147483647 - (-1) already leaves 32 bits.
  return std::llabs(static_cast<std::int64_t>(a) - static_cast<std::int64_t>(b));
}
}  // namespace

Int2 Int2::operator+(Side s) const { return *this + Int2{SideUtil::X(s), SideUtil::Y(s)}; }

std::int32_t Int2::FourSideDistanceTo(Int2 destination) const {
  return Clamp32(AbsDiff(x, destination.x) + AbsDiff(y, destination.y));
}

std::int32_t Int2::EightSideDistanceTo(Int2 destination) const {
  return Clamp32(std::max(AbsDiff(x, destination.x), AbsDiff(y, destination.y)));
}

std::int32_t Int2::SelfDistance() const { return Clamp32(AbsDiff(x, 0) + AbsDiff(y, 0)); }

std::int32_t Int2::DistanceOf(Int2 origin, Int2 destination) { return origin.FourSideDistanceTo(destination); }

// The lowest value, -2147483648, has no positive counterpart in 32 bits and becomes 2147483647.
Int2 Int2::Abs() const { return {Clamp32(AbsDiff(x, 0)), Clamp32(AbsDiff(y, 0))}; }

Side Int2::ToStraightSide() const {
  // Past this test only zero and the four unit steps remain; zero falls through to the last
  // return.
  if (AbsDiff(x, 0) + AbsDiff(y, 0) > 1) return Side::Null;
  if (x == -1) return Side::Left;
  if (x == 1) return Side::Right;
  if (y == -1) return Side::Bottom;
  if (y == 1) return Side::Top;
  return Side::Null;
}

Side Int2::RelativeSide(Int2 origin, Int2 destination) {
  const std::int64_t dx = static_cast<std::int64_t>(origin.x) - destination.x;
  const std::int64_t dy = static_cast<std::int64_t>(origin.y) - destination.y;
  // Tested before narrowing, because the lowest x minus the highest would wrap to 1 and pass for a
  // neighbour. With origin (3, 4) and destination (3, 3), dy is 1 and the answer is Top.
  if (std::llabs(dx) + std::llabs(dy) > 1) return Side::Null;
  return Int2{static_cast<std::int32_t>(dx), static_cast<std::int32_t>(dy)}.ToStraightSide();
}

std::vector<Int2> Int2::GetAdjacentCoords(Int2 coord) {
  std::vector<Int2> result;
  result.reserve(SideUtil::StraightSides.size());
  for (Side side : SideUtil::StraightSides) result.push_back(coord + side);
  return result;
}

std::string Int2::ToString() const {
  char buffer[40];
  std::snprintf(buffer, sizeof buffer, "(%d, %d)", static_cast<int>(x), static_cast<int>(y));
  return buffer;
}

Int2 Int2::Parse(std::string_view raw) {
  static const std::regex pattern(R"(\((-?\d+),\s*(-?\d+)\))");
  std::match_results<std::string_view::const_iterator> match;
  if (std::regex_search(raw.begin(), raw.end(), match, pattern)) {
    // strtoll reports overflow only by setting errno, so it is cleared first. Digits too long for
    // 64 bits show up there; numbers that fit 64 bits but not 32 are caught by the range test.
    errno = 0;
    const std::string xs = match[1].str();
    const std::string ys = match[2].str();
    char* end = nullptr;
    const long long xv = std::strtoll(xs.c_str(), &end, 10);
    const long long yv = std::strtoll(ys.c_str(), &end, 10);
    const auto lo = std::numeric_limits<std::int32_t>::min();
    const auto hi = std::numeric_limits<std::int32_t>::max();
    if (errno == 0 && xv >= lo && xv <= hi && yv >= lo && yv <= hi)
      return {static_cast<std::int32_t>(xv), static_cast<std::int32_t>(yv)};
  }
  throw FormatError("Can't to parse \"" + std::string(raw) +
                    "\" to Int2 format. It must have next format: (int,int)");
}

std::size_t Int2Hash::operator()(const Int2& c) const noexcept {
  // Hash of the text "x,y" without building a string. The maps keyed by cells are walked in the order these
  // values give, so the text stays the one it has always been.
  char buffer[32];
  // A 32-bit number takes at most 11 characters, so within these 12 there is still room for the
  // comma.
  char* end = std::to_chars(buffer, buffer + 12, c.x).ptr;
  *end++ = ',';
  end = std::to_chars(end, buffer + sizeof buffer, c.y).ptr;
  return std::hash<std::string_view>{}(std::string_view(buffer, static_cast<std::size_t>(end - buffer)));
}

}  // namespace tilvane::board
