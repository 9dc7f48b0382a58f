// The game's string tables by locale, read from the assets:
//
//   config/app/strings/locales.json   {"locales": [{"code": "en", "name": "English"}, ...],
//                                      "default": "en", "fallback": "en"}
//   config/app/strings/<code>.json    {"Dialogs": {"000001_1": "text", "greeting": {"id": 7, "text": "..."}}, ...}
//
// A lookup tries the selected locale, then the fallback locale. Bad or missing files are logged and leave
// their locale without texts; nothing here throws on the content of a file.
#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/config/LocalizationEntry.h"
#include "platform/core/Event.h"

namespace tilvane::app {

struct Locale {
  std::string code;
  std::string name;
};

class StringDatabase {
 public:
  static constexpr std::string_view Folder = "config/app/strings";

  // Every table of every available locale from `folder`; selects the default locale.
  static std::unique_ptr<StringDatabase> Load(std::string_view folder = Folder);
  // Tests and tools: locales given directly, as {code: table document text}.
  static std::unique_ptr<StringDatabase> FromTexts(const std::vector<Locale>& locales,
                                                   const std::map<std::string, std::string>& tablesByCode,
                                                   std::string_view selected, std::string_view fallback);

  const std::vector<Locale>& AvailableLocales() const { return _locales; }
  // Null when none is selected.
  const Locale* SelectedLocale() const;
  std::string_view SelectedLocaleCode() const;
  // Selects the first available locale whose code is exactly `code`; false (selection unchanged) when none has it.
  bool SelectLocale(std::string_view code);
  // Raised after the selection changed to another locale, for texts on screen to write themselves again.
  core::Event<> OnLocaleSelected;

  // The entry's text in the selected locale, else in the fallback locale; nothing when neither has a
  // non-empty text.
  std::optional<std::string> GetLocalizedString(std::string_view table, const TableEntryReference& entry) const;

 private:
  struct Text {
    std::int64_t id = 0;
    std::string text;
  };
  using Table = std::map<std::string, Text, std::less<>>;
  using Tables = std::map<std::string, Table, std::less<>>;

  void ParseTables(const std::string& code, std::string_view text, std::string_view source);
  std::optional<std::string> Find(std::string_view code, std::string_view table, const TableEntryReference& entry) const;

  std::vector<Locale> _locales;
  std::map<std::string, Tables, std::less<>> _tables;  // by locale code
  std::optional<std::size_t> _selected;
  std::string _fallback;
};

}  // namespace tilvane::app
