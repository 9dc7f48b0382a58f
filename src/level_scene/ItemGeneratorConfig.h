// One cohort's entry among the item-generator settings of the difficulty configuration.
#pragma once
#include <cstdint>

namespace tilvane::level {

struct ItemGeneratorConfig {
  // How many pieces of one kind a generator may produce in a row; below 1 acts as 1.
  std::int32_t maxNumberOfRepeatingItems = 3;

  bool operator==(const ItemGeneratorConfig&) const = default;
};

}  // namespace tilvane::level
