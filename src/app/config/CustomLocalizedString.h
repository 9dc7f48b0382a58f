// Texts by language that server-side records carry, each entry a text and its language.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "app/config/Language.h"

namespace tilvane::app {

struct CustomLocalizedString {
  struct Entry {
    std::string text;
    Language language = Language::None;

    template <class Self, class Visitor>
    static void Fields(Self& self, Visitor&& field) {
      field("text", self.text);
      field("language", self.language);
    }
  };

  std::vector<Entry> entries;

  // The text of the first entry in the selected locale's language; else the first entry's text; `defaultValue`
  // when there are no entries.
  std::string GetLocalizedString(std::string_view defaultValue, std::string_view selectedLocaleCode) const;
  // `defaultValue` when `value` is absent.
  static std::string GetLocalizedString(const CustomLocalizedString* value, std::string_view defaultValue,
                                        std::string_view selectedLocaleCode);

  template <class Self, class Visitor>
  static void Fields(Self& self, Visitor&& field) {
    field("entries", self.entries);
  }
};

}  // namespace tilvane::app
