// What the analytics services are told of adverts: a zone offered, an advert requested.
// One implementation per service; the facade passes each event to all of them in binding order.
#pragma once
#include "storage/AdNetwork.h"
#include "storage/AdZone.h"

namespace tilvane::analytics {

class IAdNetworkEventEmitter {
 public:
  virtual ~IAdNetworkEventEmitter() = default;
  virtual void OnAdReady(storage::AdZone adZone) = 0;
  virtual void OnAdRequest(storage::AdZone adZone, storage::AdNetwork network) = 0;
};

}  // namespace tilvane::analytics
