// A grid coordinate: x to the right, y upward. A plain value; every operation returns a new one.
#pragma once
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "board/model/data/Side.h"
#include "platform/engine/Math.h"

namespace tilvane::board {

struct Int2 {
  std::int32_t x = 0;
  std::int32_t y = 0;

  constexpr Int2() = default;
  constexpr Int2(std::int32_t x_, std::int32_t y_) : x(x_), y(y_) {}

  static const Int2 invalid;
  static const Int2 Null;
  static const Int2 zero;
  static const Int2 right;
  static const Int2 up;
  static const Int2 left;
  static const Int2 down;
  static const Int2 one;

  // Wrapping arithmetic: marker coordinates such as Null may be offset without undefined behaviour.
  constexpr Int2 operator+(Int2 o) const { return {Wrap(U(x) + U(o.x)), Wrap(U(y) + U(o.y))}; }
  constexpr Int2 operator-(Int2 o) const { return {Wrap(U(x) - U(o.x)), Wrap(U(y) - U(o.y))}; }
  constexpr Int2 operator*(std::int32_t k) const { return {Wrap(U(x) * U(k)), Wrap(U(y) * U(k))}; }
  friend constexpr Int2 operator*(std::int32_t k, Int2 a) { return a * k; }
  Int2 operator+(Side s) const;
  constexpr bool operator==(const Int2&) const = default;

  constexpr bool IsItHit(std::int32_t minX, std::int32_t minY, std::int32_t maxX, std::int32_t maxY) const {
    return minX <= x && x <= maxX && minY <= y && y <= maxY;
  }
  std::int32_t FourSideDistanceTo(Int2 destination) const;
  std::int32_t EightSideDistanceTo(Int2 destination) const;
  std::int32_t SelfDistance() const;
  static std::int32_t DistanceOf(Int2 origin, Int2 destination);
  Int2 Abs() const;
  constexpr Int2 XtoY() const { return {y, x}; }
  constexpr Int2 GetClone() const { return *this; }
  Side ToStraightSide() const;
  // The straight side on which origin lies as seen from destination; Null when not straight neighbours.
  static Side RelativeSide(Int2 origin, Int2 destination);
  static std::vector<Int2> GetAdjacentCoords(Int2 coord);
  explicit operator engine::Vector2() const { return {static_cast<float>(x), static_cast<float>(y)}; }

  std::string ToString() const;
  // Finds "(x, y)" anywhere in raw; throws FormatError when there is none.
  static Int2 Parse(std::string_view raw);

 private:
  static constexpr std::uint32_t U(std::int32_t v) { return static_cast<std::uint32_t>(v); }
  static constexpr std::int32_t Wrap(std::uint32_t v) { return static_cast<std::int32_t>(v); }
};

// Raised when a text does not hold a coordinate.
class FormatError : public std::invalid_argument {
 public:
  using std::invalid_argument::invalid_argument;
};

// Hashes the text "x,y", so equal coordinates hash equally.
struct Int2Hash {
  std::size_t operator()(const Int2& c) const noexcept;
};

}  // namespace tilvane::board

template <>
struct std::hash<tilvane::board::Int2> {
  std::size_t operator()(const tilvane::board::Int2& c) const noexcept { return tilvane::board::Int2Hash{}(c); }
};
