// The analytics service's advert events: requested, watched to the end (with its reward) and left early.
#pragma once
#include "analytics/IAdNetworkEventEmitter.h"

namespace tilvane::di {
class Injector;
}

namespace tilvane::analytics {

class FirebaseEventHelper;
class NuvelaAdNetworkEvent;

class FirebaseAdNetworkEventEmitter final : public IAdNetworkEventEmitter {
 public:
  void Inject(di::Injector& in);
  void OnAdReady(storage::AdZone) override {}
  void OnAdRequest(storage::AdZone adZone, storage::AdNetwork adNetwork) override;
  void OnAdIncomplete(storage::AdZone adZone, storage::AdNetwork adNetwork) override;
  void OnAdComplete(storage::AdZone adZone, const app::ShopItem& reward, storage::AdNetwork adNetwork) override;

 private:
  FirebaseEventHelper* _firebase = nullptr;
  NuvelaAdNetworkEvent* _family = nullptr;
};

}  // namespace tilvane::analytics
