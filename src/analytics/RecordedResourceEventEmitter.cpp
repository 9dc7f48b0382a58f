#include "analytics/RecordedResourceEventEmitter.h"

#include <cstdint>
#include <string>

namespace tilvane::analytics {

void RecordedResourceEventEmitter::InventoryFailed(const std::string& origin, int missingCoins, int count) {
  Send("inventory_failed",
       {{"origin", origin}, {"missingCoins", std::int64_t{missingCoins}}, {"count", std::int64_t{count}}});
}

}  // namespace tilvane::analytics
