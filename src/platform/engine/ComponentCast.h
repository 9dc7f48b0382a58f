// A component as one of the classes or interfaces it is, by its concrete class instead of by dynamic_cast.
//
// Each concrete component class gets a small index when its first instance is added (AddComponent). What a
// cast from that class to T gives is the same for every instance, so it is worked out once, with one
// dynamic_cast, and then read from a table: the scene's searches (GetComponent, FindObjectsOfType, the
// widget passes) cost a look-up instead of a walk of the class graph that compares type names. The tables
// are safe to read and fill from any thread.
#pragma once
#include <atomic>
#include <cstdint>
#include <type_traits>

#include "platform/engine/Component.h"

namespace tilvane::engine {

namespace detail {

std::uint32_t NextComponentTypeIndex();

// Classes past this many go the slow way (dynamic_cast every time); the game has a few hundred.
inline constexpr std::uint32_t kCastTableSize = 2048;
// 0: not worked out yet; 1: not a T; otherwise what to add to the component's address to reach its T, plus
// kCastBias.
inline constexpr std::int32_t kCastUnknown = 0;
inline constexpr std::int32_t kCastNone = 1;
inline constexpr std::int32_t kCastBias = 1 << 20;

template <class T>
struct CastTable {
  static inline std::atomic<std::int32_t> entries[kCastTableSize]{};
};

}  // namespace detail

// The index of concrete component class C; 0 is never given (a component whose class is not known yet).
template <class C>
std::uint32_t ComponentTypeIndex() {
  static const std::uint32_t index = detail::NextComponentTypeIndex();
  return index;
}

// `component` as a T (a component class, or an interface a component class implements), or null; what
// dynamic_cast<T*> gives.
template <class T>
T* ComponentCast(Component* component) {
  if (!component) return nullptr;
  if constexpr (std::is_same_v<std::remove_cv_t<T>, Component>) {
    return component;
  } else {
    const std::uint32_t type = component->TypeIndex();
    constexpr bool kComponentClass = std::is_base_of_v<Component, T>;
    if constexpr (kComponentClass && std::is_final_v<T>) {
      // A final class is only ever its own concrete class.
      if (type != 0) return type == ComponentTypeIndex<std::remove_cv_t<T>>() ? static_cast<T*>(component) : nullptr;
    }
    if (type == 0 || type >= detail::kCastTableSize) return dynamic_cast<T*>(component);
    std::atomic<std::int32_t>& entry = detail::CastTable<std::remove_cv_t<T>>::entries[type];
    const std::int32_t known = entry.load(std::memory_order_relaxed);
    if (known == detail::kCastNone) return nullptr;
    if (known != detail::kCastUnknown) {
      if constexpr (kComponentClass) {
        return static_cast<T*>(component);
      } else {
        // An interface beside Component: its place in the object is fixed for a given concrete class.
        return reinterpret_cast<T*>(reinterpret_cast<char*>(component) + (known - detail::kCastBias));
      }
    }
    T* cast = dynamic_cast<T*>(component);
    std::int32_t learned = detail::kCastNone;
    if (cast) {
      const auto offset = reinterpret_cast<const char*>(cast) - reinterpret_cast<const char*>(component);
      // An offset that does not fit is simply not kept: the next cast works it out again.
      if (offset > -detail::kCastBias && offset < detail::kCastBias) learned = static_cast<std::int32_t>(offset) + detail::kCastBias;
      else return cast;
    }
    entry.store(learned, std::memory_order_relaxed);
    return cast;
  }
}

template <class T>
const T* ComponentCast(const Component* component) {
  return ComponentCast<const T>(const_cast<Component*>(component));
}

}  // namespace tilvane::engine
