#include "analytics/RecordedAdNetworkEventEmitter.h"

#include <cstdint>
#include <string>

namespace tilvane::analytics {

void RecordedAdNetworkEventEmitter::OnAdReady(storage::AdZone adZone) {
  Send("ad_ready", {{"zone", std::string(storage::AdZoneName(adZone))}});
}

void RecordedAdNetworkEventEmitter::OnAdRequest(storage::AdZone adZone, storage::AdNetwork network) {
  Send("ad_request",
       {{"zone", std::string(storage::AdZoneName(adZone))}, {"network", static_cast<std::int64_t>(network)}});
}

}  // namespace tilvane::analytics
