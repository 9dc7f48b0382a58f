// The season pass's saved state ("SeasonPassData").
#pragma once
#include "storage/SeasonPassBaseData.h"

namespace tilvane::storage {

class SeasonPassData final : public SeasonPassBaseData {
 public:
  using SeasonPassBaseData::SeasonPassBaseData;
};

}  // namespace tilvane::storage
