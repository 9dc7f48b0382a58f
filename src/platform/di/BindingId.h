// Identifiers that tell several bindings of one contract apart: a text ("GuestAccount") or a value of any
// enumeration (ExplosionType::Bomb). Two ids match when their types and values are equal, so
// ExplosionType::Bomb never matches another enumeration's member with the same number.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

namespace tilvane::di {

// A borrowed id, as a request names it. Cheap to make: no allocation, no copy of the text.
class IdView {
 public:
  constexpr IdView() = default;
  IdView(const char* text) : IdView(std::string_view(text)) {}
  IdView(std::string_view text) : _type(&typeid(std::string)), _text(text) {}
  IdView(const std::string& text) : IdView(std::string_view(text)) {}
  template <class TEnum>
    requires std::is_enum_v<TEnum>
  IdView(TEnum value) : _type(&typeid(TEnum)), _value(static_cast<std::int64_t>(value)) {}

  bool IsNone() const { return _type == nullptr; }
  bool operator==(const IdView& other) const;

  // "\"GuestAccount\"" or "tilvane::board::ExplosionType(2)"; for error messages.
  std::string Describe() const;

 private:
  friend class BindingId;
  const std::type_info* _type = nullptr;
  std::int64_t _value = 0;
  std::string_view _text;
};

// The id a binding keeps: owns its text.
class BindingId {
 public:
  BindingId() = default;
  explicit BindingId(IdView id);
  BindingId(const BindingId& other) : BindingId(other.View()) {}
  BindingId& operator=(const BindingId& other);

  IdView View() const;
  bool IsNone() const { return _type == nullptr; }
  bool Matches(IdView request) const { return View() == request; }

 private:
  const std::type_info* _type = nullptr;
  std::int64_t _value = 0;
  std::string _text;
};

}  // namespace tilvane::di
