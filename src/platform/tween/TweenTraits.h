// What a type needs to be tweened. Value tweens and punches need +, - and * float; shakes and paths also
// need the components, which VectorTraits finds on any type with public x, y (and z) members. A type
// with other members can specialise VectorTraits. Engine types work without this module knowing them.
#pragma once
#include <cmath>
#include <concepts>
#include <type_traits>

namespace tilvane::tween {

template <class T>
concept Tweenable = std::copyable<T> && requires(const T& a, const T& b, float f) {
  { a + b } -> std::convertible_to<T>;
  { a - b } -> std::convertible_to<T>;
  { a * f } -> std::convertible_to<T>;
};

template <class T>
struct ValueTraits {
  // from + change * t
  static T Lerp(const T& from, const T& change, float t) { return static_cast<T>(from + change * t); }
};

// Whole numbers round to the nearest value on every step.
template <class T>
  requires std::integral<T>
struct ValueTraits<T> {
  static T Lerp(T from, T change, float t) {
    return static_cast<T>(std::llround(static_cast<double>(from) + static_cast<double>(change) * t));
  }
};

template <class T>
struct VectorTraits;  // Dimensions, Get(value, axis), Set(value, axis, component)

template <class T>
concept HasXY = requires(T v) {
  { v.x } -> std::convertible_to<float>;
  { v.y } -> std::convertible_to<float>;
};

template <class T>
concept HasXYZ = HasXY<T> && requires(T v) {
  { v.z } -> std::convertible_to<float>;
};

template <class T>
  requires std::is_arithmetic_v<T>
struct VectorTraits<T> {
  static constexpr int Dimensions = 1;
  static float Get(const T& v, int) { return static_cast<float>(v); }
  static void Set(T& v, int, float c) { v = static_cast<T>(c); }
};

template <class T>
  requires(HasXY<T> && !HasXYZ<T>)
struct VectorTraits<T> {
  static constexpr int Dimensions = 2;
  static float Get(const T& v, int axis) { return static_cast<float>(axis == 0 ? v.x : v.y); }
  static void Set(T& v, int axis, float c) { (axis == 0 ? v.x : v.y) = c; }
};

template <class T>
  requires HasXYZ<T>
struct VectorTraits<T> {
  static constexpr int Dimensions = 3;
  static float Get(const T& v, int axis) { return static_cast<float>(axis == 0 ? v.x : axis == 1 ? v.y : v.z); }
  static void Set(T& v, int axis, float c) { (axis == 0 ? v.x : axis == 1 ? v.y : v.z) = c; }
};

template <class T>
concept VectorLike = Tweenable<T> && requires(const T& cv, T& v) {
  { VectorTraits<T>::Dimensions } -> std::convertible_to<int>;
  { VectorTraits<T>::Get(cv, 0) } -> std::convertible_to<float>;
  VectorTraits<T>::Set(v, 0, 0.0f);
};

template <VectorLike T>
float Distance(const T& a, const T& b) {
  float sum = 0.0f;
  for (int axis = 0; axis < VectorTraits<T>::Dimensions; ++axis) {
    const float d = VectorTraits<T>::Get(a, axis) - VectorTraits<T>::Get(b, axis);
    sum += d * d;
  }
  return std::sqrt(sum);
}

}  // namespace tilvane::tween
