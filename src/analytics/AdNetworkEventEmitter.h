// The advert events of the analytics facade, passed to every analytics service.
#pragma once
#include <vector>

#include "storage/AdNetwork.h"
#include "storage/AdZone.h"

namespace tilvane::di {
class Injector;
}

namespace tilvane::analytics {

class IAdNetworkEventEmitter;

class AdNetworkEventEmitter {
 public:
  void Inject(di::Injector& in);

  void OnAdReady(storage::AdZone adZone);
  void OnAdRequest(storage::AdZone adZone, storage::AdNetwork network);

 private:
  std::vector<IAdNetworkEventEmitter*> _emitters;
};

}  // namespace tilvane::analytics
