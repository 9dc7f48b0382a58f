// Which way resources moved in an analytics transaction.
#pragma once

namespace tilvane::analytics {

enum class TransactionType { None = 0, Sink = 1, Source = 2 };

}  // namespace tilvane::analytics
