// The words the bad-word filter masks in team names, descriptions and chat, by edition.
#pragma once
#include <string>
#include <vector>

#include "platform/json/JsonRecord.h"

namespace tilvane::app {

struct BadWordsData {
  std::vector<std::string> domesticBadWords;
  std::vector<std::string> foreignBadWords;

  const std::vector<std::string>& GetBadWords(bool isForeign) const { return isForeign ? foreignBadWords : domesticBadWords; }

  // A word of nothing but white space would star every gap between two words.
  template <class Reader>
  friend void CheckRecord(Reader& reader, const BadWordsData& data) {
    const auto check = [&](const char* list, const std::vector<std::string>& words) {
      for (std::size_t i = 0; i < words.size(); ++i)
        if (words[i].find_first_not_of(" \t\r\n") == std::string::npos)
          reader.FailAt(std::string(list) + "[" + std::to_string(i) + "]", "an empty word");
    };
    check("domesticBadWords", data.domesticBadWords);
    check("foreignBadWords", data.foreignBadWords);
  }
};

TILVANE_JSON_RECORD(BadWordsData) {
  f("domesticBadWords", r.domesticBadWords);
  f("foreignBadWords", r.foreignBadWords);
}

}  // namespace tilvane::app
