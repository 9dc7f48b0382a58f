// A nested value that a model keeps exactly as it was given, whatever its fields: the JSON text of a
// record that another part of the game defines and reads (an offer's configuration, for one). It is
// stored as the nested value itself, not as a text; an empty holder is stored as an empty object.
#pragma once
#include <string>

namespace tilvane::storage {

struct StoredJsonValue {
  std::string json;  // compact JSON text; empty for none

  bool operator==(const StoredJsonValue&) const = default;
};

}  // namespace tilvane::storage
