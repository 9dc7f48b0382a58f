// One region of a level's board: its slots, its goals and its mechanics' data.
#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "board/model/data/Int2.h"
#include "board/model/data/ItemGenerationInfo.h"
#include "board/model/data/MechanicRecords.h"
#include "board/model/data/TargetData.h"

namespace tilvane::board {

struct Region {
  std::int32_t index = 0;
  // The longest of these lists across the level's regions sets the result of
  // LevelModel::GetMaximumSlotCountInRegions.
  std::vector<Int2> slotsCoord;
  // Separate from the level's own targets, which are what LevelModel::GetDropDownsCount reads.
  std::vector<TargetData> targets;
  std::vector<SurpriseBoxItems> surpriseBoxesItems;
  std::vector<HotdogMaker> hotdogMakers;
  std::vector<GramaphoneData> gramaphonesData;
  // Absent in regions without telephones.
  std::optional<TelephonesData> telephonesData;
  std::vector<WoolData> woolsData;
  std::vector<MagicHatData> magicHatData;
  std::vector<PailOfWaterData> pailOfWatersData;
  std::vector<LollipopsData> lollipopsData;
  std::vector<VacuumCleanerData> vacuumCleanersData;
  std::vector<LampChunkData> lampChunks;
  std::vector<CrownBoxData> crownBoxData;
  std::vector<BookshelfData> bookshelfData;
  std::vector<BlanketData> blanketData;
  // Starts empty, unlike the level's list of the same name, which starts with two entries.
  std::vector<ItemGenerationInfo> itemsGenerationInfo;

  // A new field joins the comparison by itself but needs its own operator==; the order of entries
  // in the vectors counts.
  bool operator==(const Region&) const = default;
};

}  // namespace tilvane::board
