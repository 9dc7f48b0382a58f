/*
 * Walks a loaded level's regions and looks up, for each cell a record names, whether the slot
 * there has an item of the expected type. A mismatch becomes a finding and the walk goes on, so
 * one call reports them all, in region order; the level is only read.
 */
#include "LevelRecordCheck.h"

#include <algorithm>

#include "board/model/data/ItemModel.h"
#include "board/model/data/LevelModel.h"
#include "board/model/data/Region.h"
#include "board/model/data/SlotModel.h"

namespace tilvane::levelcheck {

namespace {

// A coordinate with no slot counts as not holding the piece, and null item entries are skipped.
// The match may sit anywhere among the slot's items.
bool Holds(const board::LevelModel& level, board::Int2 coord, board::ItemType type) {
  const board::SlotModel* slot = level.GetSlot(coord);
  return slot && std::any_of(slot->items.begin(), slot->items.end(),
                             [type](const board::ItemModel* model) { return model && model->itemType == type; });
}

}  // namespace

std::vector<Finding> CheckPieceRecords(const board::LevelModel& level) {
  std::vector<Finding> findings;
  const auto expect = [&](const std::string& field, board::Int2 coord, board::ItemType type, const char* piece) {
    if (!Holds(level, coord, type))
      findings.push_back({field, std::string("no ") + piece + " on cell " + coord.ToString()});
  };
  for (std::size_t i = 0; i < level.regions.size(); ++i) {
    const board::Region& region = level.regions[i];
    // Indices are zero-based: a bad first wool in the second region is reported as
    // "regions[1].woolsData[0].coord".
    const std::string at = "regions[" + std::to_string(i) + "].";
    for (std::size_t j = 0; j < region.vacuumCleanersData.size(); ++j)
      expect(at + "vacuumCleanersData[" + std::to_string(j) + "].coord", region.vacuumCleanersData[j].coord,
             board::ItemType::VacuumCleaner, "vacuum cleaner");
    for (std::size_t j = 0; j < region.woolsData.size(); ++j)
      expect(at + "woolsData[" + std::to_string(j) + "].coord", region.woolsData[j].coord, board::ItemType::Wool,
             "wool");
    // Telephone data may be absent from a region, so it is tested before being dereferenced.
    if (region.telephonesData) {
      const auto& initial = region.telephonesData->initialRingingTelephones;
      for (std::size_t k = 0; k < initial.size(); ++k)
        expect(at + "telephonesData.initialRingingTelephones[" + std::to_string(k) + "]", initial[k],
               board::ItemType::Telephone, "telephone");
    }
  }
  return findings;
}

}  // namespace tilvane::levelcheck
