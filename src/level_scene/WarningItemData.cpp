/*
 * Filters, orders and words the lines of the combined warning. The filter works on one item, the
 * ordering puts crossed items first and cuts the list, and the description joins the texts of each
 * kind and picks a template by the kinds present. The functions share no state and leave the
 * caller's list unchanged.
 */
#include "level_scene/WarningItemData.h"

#include <algorithm>

#include "platform/text/Format.h"

namespace tilvane::level {

bool IsShownInMultipleWarning(const WarningItemData& item) {
  return item.shouldShowInMultipleWarning && (item.count >= 1 || item.hasCross);
}

std::vector<WarningItemData> OrderMultipleWarningItems(std::vector<WarningItemData> items) {
  // Partitioning before the cut keeps crossed items from being dropped in favour of plain ones. Of
  // seven items where the 4th and 6th are crossed, the order becomes 4, 6, 1, 2, 3, 5, 7 and the
  // last two go.
  std::stable_partition(items.begin(), items.end(), [](const WarningItemData& item) { return item.hasCross; });
  // The size check matters because resize on a shorter list would pad it with blank lines.
  if (items.size() > MaxMultipleWarningItems) items.resize(MaxMultipleWarningItems);
  return items;
}

namespace {

std::string Join(const std::vector<WarningItemData>& items, MultipleWarningType type, const std::string& connector) {
  std::string joined;
  bool first = true;
  for (const WarningItemData& item : items) {
    // An event without a text shows its icon alone and adds nothing to the wording.
    if (item.multipleWarningType != type || item.multipleText.empty()) continue;
    // The connector goes only between texts that were added: "A", an empty text and "B" with ", "
    // give "A, B".
    if (!first) joined += connector;
    joined += item.multipleText;
    first = false;
  }
  return joined;
}

bool Has(const std::vector<WarningItemData>& items, MultipleWarningType type) {
  return std::any_of(items.begin(), items.end(),
                     [type](const WarningItemData& item) { return item.multipleWarningType == type; });
}

}  // namespace

std::string DescribeMultipleWarning(const std::vector<WarningItemData>& items, const MultipleWarningTexts& texts) {
  // Presence goes by type alone, so an item without a text still affects which template is used,
  // and its argument may be empty.
  const bool progression = Has(items, MultipleWarningType::Progression);
  const bool position = Has(items, MultipleWarningType::Position);
  const std::string progressionTexts = Join(items, MultipleWarningType::Progression, texts.connectorText);
  const std::string positionTexts = Join(items, MultipleWarningType::Position, texts.connectorText);
  if (progression && position) return text::Format(texts.positionAndProgressText, progressionTexts, positionTexts);
  if (progression) return text::Format(texts.progressionOnlyText, progressionTexts);
  if (position) return text::Format(texts.positionOnlyText, positionTexts);
  // Reached when the list is empty or holds only items of type None.
  return {};
}

}  // namespace tilvane::level
