// The full JSON library and the game's conventions for it. For sources: headers include JsonFwd.h.
#pragma once
#include <nlohmann/json.hpp>
#include <optional>

#include "platform/json/JsonFwd.h"

// An absent optional value is written as null, and null reads back as an absent value.
namespace nlohmann {
template <class T>
struct adl_serializer<std::optional<T>> {
  template <class BasicJson>
  static void to_json(BasicJson& j, const std::optional<T>& value) {
    if (value)
      j = *value;
    else
      j = nullptr;
  }
  template <class BasicJson>
  static void from_json(const BasicJson& j, std::optional<T>& value) {
    if (j.is_null())
      value.reset();
    else
      value = j.template get<T>();
  }
};
}  // namespace nlohmann
