// One change of a balance as analytics records it: spent (a sink) or gained (a source).
#pragma once
#include "app/config/ResourceType.h"

namespace tilvane::analytics {

enum class TransactionType { None = 0, Sink = 1, Source = 2 };

struct TransactionData {
  TransactionType Type = TransactionType::None;
  app::ResourceType Resource = app::ResourceType::None;
  int Amount = 0;

  bool operator==(const TransactionData&) const = default;
};

}  // namespace tilvane::analytics
