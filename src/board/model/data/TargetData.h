// One goal of a level asset: what to collect and how many.
#pragma once
#include <cstdint>

#include "board/model/data/TargetItem.h"

namespace tilvane::board {

struct TargetData {
  TargetItem type = TargetItem::None;
  std::int32_t amount = 0;
  // A second count kept beside amount, which goal management also requires.
  std::int32_t implicitAmount = 0;

  bool operator==(const TargetData&) const = default;
};

}  // namespace tilvane::board
