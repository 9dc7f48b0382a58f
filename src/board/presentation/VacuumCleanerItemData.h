// A vacuum cleaner's route as the board keeps it: its legs in order, each with the pieces still to collect before
// it is driven and the cells the drive sweeps. Shared by the cleaner's mechanic and its presentation.
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "board/model/data/BeadColor.h"
#include "board/model/data/Side.h"

namespace tilvane::board {

class Item;
class Slot;

struct VacuumCleanerDestinationData {
  std::shared_ptr<board::Item> CleanerItem;
  board::Slot* OriginSlot = nullptr;
  board::Slot* DestinationSlot = nullptr;
  std::int32_t RemainingAmount = 0;
  board::Side Direction = board::Side::Null;
  // Steps from origin to destination: along y for a vertical leg, along x for every other.
  std::int32_t Distance = 0;
  // The existing cells met on the way, the origin excluded.
  std::vector<board::Slot*> SlotsToHit;
};

struct VacuumCleanerItemData {
  std::shared_ptr<board::Item> Item;
  board::BeadColor Color = board::BeadColor::None;
  std::shared_ptr<VacuumCleanerDestinationData> CurrentDestination;
  // The legs not yet driven, the current one first.
  std::vector<std::shared_ptr<VacuumCleanerDestinationData>> Destinations;
};

}  // namespace tilvane::board
