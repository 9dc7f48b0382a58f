// A text of authored content: the key of its entry in a string table (by name, or by numeric id when the
// name is empty), an id, and the domestic edition's own text.
#pragma once
#include <cstdint>
#include <string>

namespace tilvane::app {

struct TableEntryReference {
  std::string key;
  std::int64_t keyId = 0;

  bool IsEmpty() const { return key.empty() && keyId == 0; }

  template <class Self, class Visitor>
  static void Fields(Self& self, Visitor&& field) {
    field("key", self.key);
    field("keyId", self.keyId);
  }
};

struct LocalizationEntry {
  TableEntryReference tableEntryReference;
  std::string localizationId;
  std::string defaultValue;  // the domestic text

  template <class Self, class Visitor>
  static void Fields(Self& self, Visitor&& field) {
    field("tableEntryReference", self.tableEntryReference);
    field("localizationId", self.localizationId);
    field("defaultValue", self.defaultValue);
  }
};

}  // namespace tilvane::app
