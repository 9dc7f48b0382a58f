// The languages of per-language texts and their locale codes. The numbers are part of the server's records.
#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

namespace tilvane::app {

enum class Language : std::int32_t {
  None = 0,
  English = 1,
  Russian = 2,
  Persian = 3,
  Spanish = 4,
  German = 5,
  Dutch = 6,
  Italian = 7,
  Chinese = 8,
  Japanese = 9,
  Korean = 10,
  French = 11,
  Portuguese = 12,
  Arabic = 13,
  Turkish = 14,
};

struct CustomLocalizedStringLanguageExtension {
  // "en", "fa"...; "none" for None and for a value outside the enumeration.
  static std::string_view ToLocaleCode(Language language);
};

}  // namespace tilvane::app
