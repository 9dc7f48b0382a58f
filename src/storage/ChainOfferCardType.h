// The cards of the chain offer. The numbers are stored in saved data.
#pragma once

namespace tilvane::storage {

enum class ChainOfferCardType { Bronze = 0, Silver = 1, Gold = 2 };

}  // namespace tilvane::storage
