// The space race: a race of the knight race's shape under its own key ("SpaceRaceData").
#pragma once
#include "storage/KnightRaceData.h"

namespace tilvane::storage {

class SpaceRaceData final : public KnightRaceData {
 public:
  using KnightRaceData::KnightRaceData;
};

}  // namespace tilvane::storage
