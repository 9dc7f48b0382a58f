// The advert events of the analytics facade: every operation is passed, with its arguments as they are, to
// each service bound for IAdNetworkEventEmitter in binding order. A service's error stops the pass and is
// logged; the caller never sees it.
#pragma once
#include <vector>

#include "analytics/IAdNetworkEventEmitter.h"

namespace tilvane::di {
class Injector;
}

namespace tilvane::analytics {

class AdNetworkEventEmitter {
 public:
  void Inject(di::Injector& in);

  void OnAdReady(storage::AdZone adZone);
  void OnAdRequest(storage::AdZone adZone, storage::AdNetwork adNetwork);
  // No feature raises these two.
  void OnAdIncomplete(storage::AdZone adZone, storage::AdNetwork adNetwork);
  void OnAdNotAvailable(storage::AdZone adZone);
  void OnAdComplete(storage::AdZone adZone, const app::ShopItem& reward, storage::AdNetwork adNetwork);
  void OnAdClicked(storage::AdZone adZone, storage::AdNetwork adNetwork);
  void OnAdFailedFailedToShow(storage::AdZone adZone, storage::AdNetwork adNetwork, economy::AdErrorType adErrorType);
  void OnAdShow(storage::AdZone adZone, storage::AdNetwork adNetwork);

 private:
  std::vector<IAdNetworkEventEmitter*> _emitters;
};

}  // namespace tilvane::analytics
