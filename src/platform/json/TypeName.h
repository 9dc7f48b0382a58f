// The unqualified name of a type, worked out by the compiler: "ExplosionType" for
// tilvane::board::ExplosionType. Used in messages about authored data, which name the kind of value expected.
#pragma once
#include <string_view>

namespace tilvane::json {

template <class T>
constexpr std::string_view TypeName() {
#if defined(__clang__) || defined(__GNUC__)
  // "... TypeName() [with T = tilvane::board::ExplosionType; ...]" (GCC) or "... [T = tilvane::board::ExplosionType]".
  std::string_view name = __PRETTY_FUNCTION__;
  const auto start = name.find("T = ") + 4;
  auto end = name.find_first_of(";]", start);
  name = name.substr(start, end - start);
  const auto scope = name.rfind("::");
  return scope == std::string_view::npos ? name : name.substr(scope + 2);
#else
  return "value";
#endif
}

}  // namespace tilvane::json
