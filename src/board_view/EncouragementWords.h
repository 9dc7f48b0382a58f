// The praise words a board shows, as authored in assets ("config/board/EncouragementWords.json"): how long a
// word stays up, and the word lists of the two kinds (a list entry is a string-table key with its domestic
// text). A file that is missing, is not JSON or holds a negative duration throws board::AssetLoadError naming
// the file and the field.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "app/config/LocalizationEntry.h"
#include "platform/json/JsonRecord.h"

namespace tilvane::board_view {

struct EncouragementWords {
  static constexpr std::string_view ResourcePath = "config/board/EncouragementWords.json";

  float duration = 1.0f;
  std::vector<app::LocalizationEntry> combinationStrings;
  std::vector<app::LocalizationEntry> encourageStrings;

  static EncouragementWords Parse(std::string_view text, const std::string& sourceName);
  static EncouragementWords Load(std::string_view resourcePath = ResourcePath);
};

TILVANE_JSON_RECORD(EncouragementWords) {
  f("duration", r.duration, json::Check::NonNegative);
  f("combinationStrings", r.combinationStrings);
  f("encourageStrings", r.encourageStrings);
}

}  // namespace tilvane::board_view
