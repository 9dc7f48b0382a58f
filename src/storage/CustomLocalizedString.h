// A text given in several languages, as the server's records and the saved models carry it.
#pragma once
#include <string>
#include <vector>

namespace tilvane::storage {

struct LocalizedStringEntry {
  std::string text;
  int language = 0;  // the game's language number (None 0, English 1, ... Persian 3, ...)

  template <class Self, class Visitor>
  static void Fields(Self& self, Visitor&& field) {
    field("text", self.text);
    field("language", self.language);
  }
};

struct CustomLocalizedString {
  std::vector<LocalizedStringEntry> entries;

  template <class Self, class Visitor>
  static void Fields(Self& self, Visitor&& field) {
    field("entries", self.entries);
  }
};

}  // namespace tilvane::storage
