// The reward pass's saved state ("RewardPassData").
#pragma once
#include "storage/SeasonPassBaseData.h"

namespace tilvane::storage {

class RewardPassData final : public SeasonPassBaseData {
 public:
  using SeasonPassBaseData::SeasonPassBaseData;
};

}  // namespace tilvane::storage
