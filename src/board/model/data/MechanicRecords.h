// The extra level data of the mechanics that need more than their slots' items and tiles. Each region holds
// one list per mechanic; the mechanic systems copy what they change and never change the level asset.
#pragma once
#include <cstdint>
#include <vector>

#include "board/model/data/BeadColor.h"
#include "board/model/data/Int2.h"
#include "board/model/data/ItemType.h"
#include "board/model/data/LevelEnums.h"
#include "board/model/data/Side.h"
#include "board/model/data/TileType.h"

namespace tilvane::board {

struct SurpriseBoxItem {
  ItemType itemType = ItemType::None;
  TileType tileType = TileType::None;
  std::int32_t layer = 0;
  std::int32_t count = 4;
  bool operator==(const SurpriseBoxItem&) const = default;
};

struct SurpriseBoxItems {
  std::vector<SurpriseBoxItem> items;
  bool operator==(const SurpriseBoxItems&) const = default;
};

struct HotdogMaker {
  Int2 mainCoord;
  std::vector<Int2> spawnCoords;
  std::int32_t iterations = 0;
  bool operator==(const HotdogMaker&) const = default;
};

struct GramaphoneData {
  Int2 coord;
  // Butterflies released by successive activations, restarted from the first after the last.
  std::vector<std::int32_t> numbersOfButterflies;
  bool operator==(const GramaphoneData&) const = default;
};

struct RingingTelephonesData {
  std::int32_t min = 0;
  std::int32_t max = 0;
  std::int32_t ringing = 0;
  bool operator==(const RingingTelephonesData&) const = default;
};

struct TelephonesData {
  std::vector<RingingTelephonesData> ringingTelephones;
  std::vector<Int2> initialRingingTelephones;
  bool operator==(const TelephonesData&) const = default;
};

struct WoolData {
  Int2 coord;
  Int2 basketCoord;
  std::vector<Int2> pathCoords;
  bool operator==(const WoolData&) const = default;
};

struct MagicHatData {
  Int2 coord;
  ItemType requiredItemType = ItemType::None;
  std::int32_t requiredAmount = 0;
  std::int32_t priority = 0;
  bool operator==(const MagicHatData&) const = default;
};

struct PailOfWaterData {
  Int2 pailCoord;
  std::vector<Int2> waterCoords;
  bool operator==(const PailOfWaterData&) const = default;
};

struct LollipopsData {
  Int2 coord;
  std::vector<BeadColor> colors{BeadColor::None, BeadColor::None, BeadColor::None, BeadColor::None};
  bool operator==(const LollipopsData&) const = default;
};

struct VacuumCleanerDestination {
  Int2 coord;
  std::int32_t fillAmount = 0;
  bool operator==(const VacuumCleanerDestination&) const = default;
};

struct VacuumCleanerData {
  Int2 coord;
  BeadColor color = BeadColor::None;
  std::vector<VacuumCleanerDestination> destinations;
  bool operator==(const VacuumCleanerData&) const = default;
};

struct LampChunkData {
  std::int32_t lampsCount = 0;
  BeadColor chunkIdentifierColor = BeadColor::None;
  Side sortDirectrion = Side::Null;
  std::vector<BeadColor> lamps;
  std::vector<Int2> slots;
  bool operator==(const LampChunkData&) const = default;
};

// The key hub of a lamp chunk: the first hub on an x and a y that other hubs share (the corner or junction of an
// L, T or cross; the first hub of a line). -1 when the hubs are not joined in lines.
int KeyHubIndex(const std::vector<Int2>& coords);

struct CrownBoxData {
  Int2 coord;
  std::vector<Int2> spawnCoords;
  CrownPinColor color = CrownPinColor::Green;
  bool operator==(const CrownBoxData&) const = default;
};

struct BookData {
  Int2 targetCoord = Int2::invalid;
  BeadColor color = BeadColor::None;
  bool operator==(const BookData&) const = default;
};

struct BookshelfData {
  Int2 coord;
  std::vector<BookData> bookDatas;
  bool operator==(const BookshelfData&) const = default;
};

struct BlanketStitchesData {
  Side side = Side::Null;
  std::int32_t layer = 1;
  bool operator==(const BlanketStitchesData&) const = default;
};

struct BlanketData {
  Int2 coord;
  std::vector<BlanketStitchesData> stitchesData;
  bool operator==(const BlanketData&) const = default;
};

}  // namespace tilvane::board
