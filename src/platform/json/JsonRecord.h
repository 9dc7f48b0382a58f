// Declaring a record's JSON fields without the JSON library. A record lists its fields once, in declared
// order, with TILVANE_JSON_RECORD next to its type; the field reader and writer of JsonFields.h both walk
// that list, so the two never drift apart:
//
//   struct ExtraMoveOffer { int Price = 0; int Moves = 5; };
//   TILVANE_JSON_RECORD(ExtraMoveOffer) {
//     f("Price", r.Price, json::Check::NonNegative);
//     f("Moves", r.Moves, json::Check::NonNegative);
//   }
//
// A record whose fields all go by their member names and need no check lists just the names:
//
//   struct Level1Tutorial { engine::Vector2 step1CameraPosition; float step1CameraZoom = 0; };
//   TILVANE_JSON_FIELDS(Level1Tutorial, step1CameraPosition, step1CameraZoom)
//
// Enumerations read from numbers: a type says which numbers it has by specialising json::EnumInfo, at the
// global scope, with TILVANE_JSON_ENUM_RANGE or TILVANE_JSON_ENUM_VALUES.
#pragma once
#include <cstdint>

namespace tilvane::json {

// What a numeric field must satisfy.
enum class Check {
  None,
  NonNegative,  // counts, amounts, prices, durations
  Positive,     // divisors and sizes
  Fraction,     // shares from 0 to 1
};

// Specialised per enumeration: `static constexpr bool IsValue(std::int64_t)`, and optionally
// `static bool FromName(std::string_view, E&)` for enumerations that are also written by name.
template <class E, class = void>
struct EnumInfo;

template <std::int64_t Lo, std::int64_t Hi>
struct EnumRange {
  static constexpr bool IsValue(std::int64_t v) { return v >= Lo && v <= Hi; }
};

template <std::int64_t... Values>
struct EnumValues {
  static constexpr bool IsValue(std::int64_t v) { return ((v == Values) || ...); }
};

}  // namespace tilvane::json

// Every number from Lo to Hi is a member. At the global scope, with the type's qualified name.
#define TILVANE_JSON_ENUM_RANGE(Type, Lo, Hi)            \
  namespace tilvane::json {                              \
  template <>                                            \
  struct EnumInfo<Type> : EnumRange<Lo, Hi> {};          \
  }

// Only the listed numbers are members. At the global scope, with the type's qualified name.
#define TILVANE_JSON_ENUM_VALUES(Type, ...)              \
  namespace tilvane::json {                              \
  template <>                                            \
  struct EnumInfo<Type> : EnumValues<__VA_ARGS__> {};    \
  }

// Declares VisitFields for the reader (mutable record) and the writer (const record) from one body, in which
// `f` is the reader or writer and `r` the record. Use it in the record's own namespace. The body is reached
// without argument-dependent lookup, so records of the same name in two namespaces (a level's run-time
// records and its editor layout) never find each other's bodies through the reader's namespace.
#define TILVANE_JSON_RECORD(Type)                       \
  template <class F, class R>                           \
  void Visit##Type(F& f, R& r);                         \
  template <class F>                                    \
  void VisitFields(F& f, Type& r) {                     \
    (Visit##Type)(f, r);                                \
  }                                                     \
  template <class F>                                    \
  void VisitFields(F& f, const Type& r) {               \
    (Visit##Type)(f, r);                                \
  }                                                     \
  template <class F, class R>                           \
  void Visit##Type([[maybe_unused]] F& f, [[maybe_unused]] R& r)

// The record's fields by their member names, in the order given (see the top of this header).
#define TILVANE_JSON_FIELDS(Type, ...) \
  TILVANE_JSON_RECORD(Type) { TILVANE_JSON_FOR_EACH(TILVANE_JSON_FIELD_, __VA_ARGS__) }

// --- Internals of TILVANE_JSON_FIELDS: one `f("name", r.name);` per name, for up to 256 names. ---
#define TILVANE_JSON_FIELD_(name) f(#name, r.name);
#define TILVANE_JSON_PARENS_ ()
#define TILVANE_JSON_EXPAND_(...) \
  TILVANE_JSON_EXPAND4_(TILVANE_JSON_EXPAND4_(TILVANE_JSON_EXPAND4_(TILVANE_JSON_EXPAND4_(__VA_ARGS__))))
#define TILVANE_JSON_EXPAND4_(...) \
  TILVANE_JSON_EXPAND3_(TILVANE_JSON_EXPAND3_(TILVANE_JSON_EXPAND3_(TILVANE_JSON_EXPAND3_(__VA_ARGS__))))
#define TILVANE_JSON_EXPAND3_(...) \
  TILVANE_JSON_EXPAND2_(TILVANE_JSON_EXPAND2_(TILVANE_JSON_EXPAND2_(TILVANE_JSON_EXPAND2_(__VA_ARGS__))))
#define TILVANE_JSON_EXPAND2_(...) \
  TILVANE_JSON_EXPAND1_(TILVANE_JSON_EXPAND1_(TILVANE_JSON_EXPAND1_(TILVANE_JSON_EXPAND1_(__VA_ARGS__))))
#define TILVANE_JSON_EXPAND1_(...) __VA_ARGS__
#define TILVANE_JSON_FOR_EACH(macro, ...) \
  __VA_OPT__(TILVANE_JSON_EXPAND_(TILVANE_JSON_FOR_EACH_STEP_(macro, __VA_ARGS__)))
#define TILVANE_JSON_FOR_EACH_STEP_(macro, first, ...) \
  macro(first) __VA_OPT__(TILVANE_JSON_FOR_EACH_AGAIN_ TILVANE_JSON_PARENS_(macro, __VA_ARGS__))
#define TILVANE_JSON_FOR_EACH_AGAIN_() TILVANE_JSON_FOR_EACH_STEP_
