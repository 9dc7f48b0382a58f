// One change of a balance as analytics records it; the record belongs to analytics.
#pragma once
#include "analytics/TransactionData.h"

namespace tilvane::economy {

using analytics::TransactionData;
using analytics::TransactionType;

}  // namespace tilvane::economy
