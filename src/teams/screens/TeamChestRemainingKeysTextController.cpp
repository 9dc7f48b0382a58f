/*
 * Writes the remaining key count into a text, taking the localized pattern when there is one and
 * the built-in English pattern otherwise.
 */
#include "teams/screens/TeamChestRemainingKeysTextController.h"

#include "app/text/LocalizationHelper.h"
#include "app/text/LocalizedStringTable.h"
#include "platform/di/Injector.h"
#include "platform/gui/Text.h"
#include "teams/screens/TeamChestMainPopupController.h"
#include "ui/kit/LocalizedLabel.h"

namespace tilvane::teams {

void TeamChestRemainingKeysTextController::Inject(di::Injector& in) { in.Optional(_localization); }

void TeamChestRemainingKeysTextController::UpdateRemainingKeys(int currentCount) {
  if (!text) return;
  std::string format = "{0} keys to the team chest";
  if (_localization) {
    app::TableEntryReference entry;
    entry.key = RemainingKeyString;
    const std::string found = _localization->GetText(entry, app::LocalizedStringTable{ui::LocalizedLabel::PopupsTable});
    // The lookup can answer with a not-found marker instead of an empty string. Both count as
    // missing, so the marker is never shown to the player.
    if (!found.empty() && found != app::LocalizationHelper::TextNotFound) format = found;
  }
  text->SetText(FormatCount(format, currentCount));
}

}  // namespace tilvane::teams
