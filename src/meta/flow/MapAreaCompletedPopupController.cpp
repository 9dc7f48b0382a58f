/*
 * Fills the popup in Start from the area it was injected with; texts go through Localize, and the
 * one that names the area then through FormatWith. Template parts that are absent are skipped.
 */
#include "meta/flow/MapAreaCompletedPopupController.h"

#include <optional>

#include "app/text/StringDatabase.h"
#include "platform/di/Injector.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/gui/Button.h"
#include "platform/gui/Image.h"
#include "platform/gui/Text.h"
#include "ui/kit/UIEventManager.h"

namespace tilvane::meta {

namespace {

// All four fields must be empty, so an area with just a lock template still counts as an area.
bool IsNoArea(const app::MapAreaConfig& area) {
  return area.name.tableEntryReference.IsEmpty() && area.name.localizationId.empty() && area.name.defaultValue.empty() &&
         area.lockPrefab.empty();
}

std::string FormatWith(std::string format, const std::string& argument) {
  // The search resumes after the inserted text, so an argument that itself contains {0} is not
  // replaced again and the loop ends. "{0} done" with "Harbor" gives "Harbor done".
  for (std::size_t at = format.find("{0}"); at != std::string::npos; at = format.find("{0}", at + argument.size()))
    format.replace(at, 3, argument);
  return format;
}

}  // namespace

void MapAreaCompletedPopupController::Inject(di::Injector& in) {
  in.Arg(_mapAreaConfig);
  in.Optional(_uiEventManager).Optional(_stringDatabase);
}

// Falls back to the entry's default value when it has no table reference, no database is bound or
// the table lacks the text.
std::string MapAreaCompletedPopupController::Localize(const app::LocalizationEntry& entry) const {
  if (entry.tableEntryReference.IsEmpty()) return entry.defaultValue;
  if (_stringDatabase)
    if (std::optional<std::string> text = _stringDatabase->GetLocalizedString(StringTable, entry.tableEntryReference))
      return *text;
  return entry.defaultValue;
}

void MapAreaCompletedPopupController::Start() {
  if (IsNoArea(_mapAreaConfig)) {
    ClosePopup();
    return;
  }
  if (descriptionTMP) {
    const std::string format = Localize(descriptionWithNameParameter);
    const std::string name = Localize(_mapAreaConfig.name);
    const std::string plain = Localize(descriptionWithoutParameter);
    // The named text needs both a format and a name. Failing that the plain text is used, and with
    // neither the label keeps what the template gave it.
    if (!format.empty() && !name.empty()) descriptionTMP->SetText(FormatWith(format, name));
    else if (!plain.empty()) descriptionTMP->SetText(plain);
  }
  if (image && !_mapAreaConfig.image.empty()) {
    image->sprite = _mapAreaConfig.image;
    image->gameObject().SetActive(true);
  }
  if (continueButton) {
    // The listener holds a Ref and not this, so a click that arrives after the popup is gone does
    // nothing.
    const engine::Ref<MapAreaCompletedPopupController> self(this);
    auto close = [self] {
      if (MapAreaCompletedPopupController* popup = self.Get()) popup->ClosePopup();
    };
    if (_uiEventManager) _uiEventManager->SetButtonListener(continueButton, close, true, 0.5f);
    else continueButton->onClick.Add(close);
  }
}

}  // namespace tilvane::meta
