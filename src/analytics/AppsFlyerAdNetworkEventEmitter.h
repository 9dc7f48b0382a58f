// The second attribution service's advert events: a rewarded advert watched to the end, and one clicked.
#pragma once
#include "analytics/IAdNetworkEventEmitter.h"

namespace tilvane::di {
class Injector;
}

namespace tilvane::analytics {

class AppsFlyerEventEmitter;

class AppsFlyerAdNetworkEventEmitter final : public IAdNetworkEventEmitter {
 public:
  void Inject(di::Injector& in);
  void OnAdReady(storage::AdZone) override {}
  void OnAdRequest(storage::AdZone, storage::AdNetwork) override {}
  void OnAdComplete(storage::AdZone adZone, const app::ShopItem& reward, storage::AdNetwork adNetwork) override;
  void OnAdClicked(storage::AdZone adZone, storage::AdNetwork adNetwork) override;

 private:
  AppsFlyerEventEmitter* _appsFlyer = nullptr;
};

}  // namespace tilvane::analytics
