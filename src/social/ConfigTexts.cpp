/*
 * Picks a configuration entry's text from the string table or from the entry itself, and works
 * with either injected object absent.
 */
#include "social/ConfigTexts.h"

#include "app/config/BuildConfigs.h"
#include "app/config/LocalizationEntry.h"
#include "app/text/StringDatabase.h"
#include "platform/di/Injector.h"

namespace tilvane::social {

void ConfigTexts::Inject(di::Injector& in) { in.Optional(_strings).Optional(_buildConfigs); }

std::string ConfigTexts::Text(const app::LocalizationEntry& entry) const {
  // Without a BuildConfigs the edition counts as foreign, so the table is still asked.
  const bool foreign = _buildConfigs == nullptr || _buildConfigs->isForeign;
  if (foreign && _strings != nullptr && !entry.tableEntryReference.IsEmpty()) {
    if (auto text = _strings->GetLocalizedString(Table, entry.tableEntryReference)) return *text;
  }
  return entry.defaultValue;
}

std::string TextOf(const ConfigTexts* texts, const app::LocalizationEntry& entry) {
  return texts != nullptr ? texts->Text(entry) : entry.defaultValue;
}

}  // namespace tilvane::social
