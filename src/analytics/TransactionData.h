// One resource movement reported beside an in-house event: its direction, resource and amount.
#pragma once
#include <cstdint>

#include "analytics/TransactionType.h"
#include "app/config/ResourceType.h"

namespace tilvane::analytics {

struct TransactionData {
  TransactionType Type = TransactionType::None;
  app::ResourceType Resource = app::ResourceType::None;
  std::int32_t Amount = 0;

  bool operator==(const TransactionData&) const = default;
};

}  // namespace tilvane::analytics
