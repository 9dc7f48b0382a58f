/*
 * Looks a key up in a string table and writes the result into the Text on the same object, leaving
 * that Text alone whenever no usable string comes back.
 */
#include "ui/kit/LocalizedLabel.h"

#include <utility>

#include "app/config/LocalizationEntry.h"
#include "app/text/LocalizationHelper.h"
#include "app/text/LocalizedStringTable.h"
#include "platform/di/Injector.h"
#include "platform/engine/GameObject.h"
#include "platform/gui/Text.h"

namespace tilvane::ui {

void LocalizedLabel::Inject(di::Injector& in) { in.Optional(_localization); }

void LocalizedLabel::Refresh() {
  auto* text = gameObject().GetComponent<gui::Text>();
  if (_localization == nullptr || text == nullptr || key.empty()) return;
  app::TableEntryReference entry;
  entry.key = key;
  std::string shown = _localization->GetText(entry, app::LocalizedStringTable{table});
  // The lookup's result is compared with the not-found marker as well, since without this test the
  // marker itself would be put on screen.
  if (!shown.empty() && shown != app::LocalizationHelper::TextNotFound) text->SetText(std::move(shown));
}

LocalizedLabel& LocalizedLabel::Attach(gui::Text& text, std::string key, std::string table) {
  auto& label = text.gameObject().AddComponent<LocalizedLabel>();
  label.key = std::move(key);
  label.table = std::move(table);
  return label;
}

}  // namespace tilvane::ui
