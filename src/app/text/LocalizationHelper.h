// Texts of authored content by edition. The domestic edition shows the Persian text written into the
// content; the foreign edition looks the entry up in a string table in the selected language. Both replace
// the name placeholders: "$" by the cat's name, then "@" by the player's name.
#pragma once
#include <string>
#include <string_view>

#include "app/config/LocalizationEntry.h"

namespace tilvane::board {
struct TutorialStep;
}

namespace tilvane::di {
class Injector;
}

namespace tilvane::app {

struct BuildConfigs;
struct CustomLocalizedString;
struct LocalizedStringTable;
class IsolateModeManager;
class NameManager;
class StringDatabase;

class LocalizationHelper {
 public:
  static constexpr const char* TextNotFound = "Text not found";

  void Inject(di::Injector& in);

  // Task dialog steps, character comments, task titles and black-screen titles are entries of their tables.
  std::string GetDialogText(const LocalizationEntry& dialogStep) const;
  std::string GetCommentText(const LocalizationEntry& characterComment) const;
  std::string GetTaskTitle(const LocalizationEntry& titleLocalizationEntry) const;
  std::string GetBlackScreenTitle(const LocalizationEntry& blackScreenTitleLocalizationEntry) const;
  // The domestic edition shows the step's description as written, without placeholders replaced.
  std::string GetTutorialText(const board::TutorialStep& step) const;

  // Empty for an empty domestic value in both editions.
  std::string GetTextWithDomesticValue(const LocalizationEntry& entry, const LocalizedStringTable& table,
                                       std::string_view domesticValue, bool ignoreLocalizedText) const;
  // The table's text in the selected locale with placeholders replaced, or "Text not found".
  std::string GetText(const TableEntryReference& entry, const LocalizedStringTable& table) const;
  std::string GetFormattedText(std::string_view text) const;
  static std::string GetFormattedText(std::string_view text, std::string_view catName, std::string_view playerName);
  // A record's per-language text in the selected locale.
  std::string GetLocalizedString(const CustomLocalizedString* value, std::string_view defaultValue) const;
  bool IsCurrentLocaleRtl() const;
  // The number padded with zeros to six digits: 7 gives "000007".
  static std::string GetLocalizationId(int taskNumber);

 private:
  BuildConfigs* _buildConfigs = nullptr;
  IsolateModeManager* _isolateModeManager = nullptr;
  NameManager* _nameManager = nullptr;
  StringDatabase* _stringDatabase = nullptr;
  LocalizedStringTable* _dialogsTableReference = nullptr;
  LocalizedStringTable* _commentsTableReference = nullptr;
  LocalizedStringTable* _taskTitlesTableReference = nullptr;
  LocalizedStringTable* _blackScreenTitlesTableReference = nullptr;
  LocalizedStringTable* _tutorialsTableReference = nullptr;
};

}  // namespace tilvane::app
