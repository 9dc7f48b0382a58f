/*
 * Finds the text to show for dialogs, comments, tasks, black screens and tutorials. Most getters
 * pass their table and the entry's default value to GetTextWithDomesticValue, which uses that
 * value in a domestic build and the string table in a foreign one; tutorials make their own
 * choice. Text from either of these routes has its name placeholders filled by GetFormattedText.
 */
#include "app/text/LocalizationHelper.h"

#include <cstdio>

#include "app/config/BuildConfigs.h"
#include "app/services/IsolateModeManager.h"
#include "app/services/NameManager.h"
#include "app/config/CustomLocalizedString.h"
#include "app/text/LocalizedStringTable.h"
#include "app/text/StringDatabase.h"
#include "board/model/data/TutorialStep.h"
#include "platform/di/Injector.h"

namespace tilvane::app {
namespace {

// `from` must not be empty, or the loop would never end.
std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
  std::size_t at = 0;
  while ((at = text.find(from, at)) != std::string::npos) {
    text.replace(at, from.size(), to);
    // Goes on behind the inserted text, so a replacement that contains `from` is not replaced
    // again; putting "a$" for "$" would otherwise loop forever.
    at += to.size();
  }
  return text;
}

// The names come from the name manager once it serves them; until then the placeholders show nothing.
template <class Names>
std::string CatName(const Names* names) {
  // The test is made at compile time on the template parameter, so the call is dropped, not
  // rejected, for a type without this method. A null manager also ends in the empty result below.
  if constexpr (requires(const Names& n) { n.GetCatName(); }) {
    if (names) return std::string(names->GetCatName());
  }
  return {};
}

template <class Names>
std::string PlayerName(const Names* names) {
  if constexpr (requires(const Names& n) { n.GetPlayerName(); }) {
    if (names) return std::string(names->GetPlayerName());
  }
  return {};
}

}  // namespace

void LocalizationHelper::Inject(di::Injector& in) {
  in(_buildConfigs)(_nameManager)(_stringDatabase);
  // May stay null; GetTutorialText then takes the isolate mode as off.
  in.Optional(_isolateModeManager);
  in.WithId("Dialogs", _dialogsTableReference)
      .WithId("Comments", _commentsTableReference)
      .WithId("TaskTitles", _taskTitlesTableReference)
      .WithId("BlackScreenTitles", _blackScreenTitlesTableReference)
      .WithId("Tutorials", _tutorialsTableReference);
}

// The default value has two parts to play: it is the text of a domestic build, and when it is
// empty a foreign build shows nothing either. The three getters below work the same way.
std::string LocalizationHelper::GetDialogText(const LocalizationEntry& dialogStep) const {
  return GetTextWithDomesticValue(dialogStep, *_dialogsTableReference, dialogStep.defaultValue, false);
}

std::string LocalizationHelper::GetCommentText(const LocalizationEntry& characterComment) const {
  return GetTextWithDomesticValue(characterComment, *_commentsTableReference, characterComment.defaultValue, false);
}

std::string LocalizationHelper::GetTaskTitle(const LocalizationEntry& titleLocalizationEntry) const {
  return GetTextWithDomesticValue(titleLocalizationEntry, *_taskTitlesTableReference,
                                  titleLocalizationEntry.defaultValue, false);
}

std::string LocalizationHelper::GetBlackScreenTitle(const LocalizationEntry& blackScreenTitleLocalizationEntry) const {
  return GetTextWithDomesticValue(blackScreenTitleLocalizationEntry, *_blackScreenTitlesTableReference,
                                  blackScreenTitleLocalizationEntry.defaultValue, false);
}

std::string LocalizationHelper::GetTutorialText(const board::TutorialStep& step) const {
  const bool iosIsolateMode = _isolateModeManager != nullptr && _isolateModeManager->IsIOSIsolateModeActive();
  // Here the description is returned as it is stored, with "$" and "@" left in place; only the
  // table route below fills them in.
  if (!_buildConfigs->isForeign && !iosIsolateMode) return step.Description;
  return GetText(TableEntryReference{step.localizedDescriptionId, 0}, *_tutorialsTableReference);
}

std::string LocalizationHelper::GetTextWithDomesticValue(const LocalizationEntry& entry,
                                                         const LocalizedStringTable& table,
                                                         std::string_view domesticValue,
                                                         bool ignoreLocalizedText) const {
  // Tested before the build kind, so an entry without a domestic text stays empty even if the
  // table has a translation.
  if (domesticValue.empty()) return {};
  if (ignoreLocalizedText || !_buildConfigs->isForeign) return GetFormattedText(domesticValue);
  return GetText(entry.tableEntryReference, table);
}

std::string LocalizationHelper::GetText(const TableEntryReference& entry, const LocalizedStringTable& table) const {
  // A missing database and a missing entry both come out as nullopt, and the caller gets
  // TextNotFound without any formatting.
  const auto text = _stringDatabase ? _stringDatabase->GetLocalizedString(table.tableName, entry) : std::nullopt;
  if (!text) return TextNotFound;
  return GetFormattedText(*text);
}

std::string LocalizationHelper::GetFormattedText(std::string_view text, std::string_view catName,
                                                 std::string_view playerName) {
  // "$" is filled first and "@" in the result of that: "@ feeds $" with cat name "Milo" and player
  // name "Sam" becomes "Sam feeds Milo".
  return ReplaceAll(ReplaceAll(std::string(text), "$", catName), "@", playerName);
}

std::string LocalizationHelper::GetFormattedText(std::string_view text) const {
  // The names are read again on each call, so a changed name shows in the next text asked for.
  return GetFormattedText(text, CatName(_nameManager), PlayerName(_nameManager));
}

std::string LocalizationHelper::GetLocalizedString(const CustomLocalizedString* value,
                                                   std::string_view defaultValue) const {
  const std::string_view code = _stringDatabase ? _stringDatabase->SelectedLocaleCode() : std::string_view();
  return CustomLocalizedString::GetLocalizedString(value, defaultValue, code);
}

bool LocalizationHelper::IsCurrentLocaleRtl() const {
  // The whole code is compared, so a code such as "fa-IR" would not count; without a database the
  // answer is false.
  return _stringDatabase != nullptr && _stringDatabase->SelectedLocaleCode() == "fa";
}

std::string LocalizationHelper::GetLocalizationId(int taskNumber) {
  char buffer[24];
  // Pads with zeros to at least six characters: 42 gives "000042", while 1234567 keeps its seven
  // digits. The buffer has room for any 32-bit int with its sign and the closing null.
  std::snprintf(buffer, sizeof buffer, "%06d", taskNumber);
  return buffer;
}

}  // namespace tilvane::app
