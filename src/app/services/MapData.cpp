/*
 * Keeps the two lists of variation records: a choice replaces the earlier one for its object,
 * while an unlock adds to what the object already has.
 */
#include "app/services/MapData.h"

#include <algorithm>

#include "platform/text/Strings.h"

namespace tilvane::app {

void MapData::SetObjectSelectedVariation(const std::string& objectName, int variationIndex, bool isExtraVariation,
                                         const std::string& extraVariationId) {
  auto found = std::find_if(SelectedVariations.begin(), SelectedVariations.end(), [&](const auto& record) {
    return text::Strings::EqualsIgnoreCase(record.ObjectName, objectName);
  });
  // Erasing and appending moves the object to the end: "Tree" with index 1, then "tree" with index
  // 2, leaves one record, "tree" with 2.
  if (found != SelectedVariations.end()) SelectedVariations.erase(found);
  SelectedVariations.push_back({objectName, isExtraVariation, variationIndex, extraVariationId});
}

void MapData::SetObjectUnlockedExtraVariation(const std::string& objectName, const std::string& extraVariationId) {
  auto found = std::find_if(UnlockedExtraVariations.begin(), UnlockedExtraVariations.end(),
                            [&](const auto& record) { return record.ObjectName == objectName; });
  // A second id joins the object's existing record, so unlocking "a" and then "b" gives one record
  // with both.
  if (found != UnlockedExtraVariations.end()) {
    found->ExtraVariationIds.push_back(extraVariationId);
  } else {
    UnlockedExtraVariations.emplace_back(objectName, std::vector<std::string>{extraVariationId});
  }
}

}  // namespace tilvane::app
