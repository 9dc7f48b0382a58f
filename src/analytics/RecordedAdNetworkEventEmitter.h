// An analytics service's advert events, sent to the recorder that stands in for the services.
#pragma once
#include "analytics/IAdNetworkEventEmitter.h"
#include "analytics/ServiceEventSender.h"

namespace tilvane::analytics {

// Joins the advert interface to the sender: calls arrive through the first base and leave through
// the second. The inherited constructors take whatever the sender needs, and the class adds no
// state of its own.
class RecordedAdNetworkEventEmitter : public IAdNetworkEventEmitter, public ServiceEventSender {
 public:
  using ServiceEventSender::ServiceEventSender;
  void OnAdReady(storage::AdZone adZone) override;
  void OnAdRequest(storage::AdZone adZone, storage::AdNetwork network) override;
  void OnAdIncomplete(storage::AdZone adZone, storage::AdNetwork adNetwork) override;
  // Only the zone is reported here, as the call names no network.
  void OnAdNotAvailable(storage::AdZone adZone) override;
  // The only advert event here that carries a reward.
  void OnAdComplete(storage::AdZone adZone, const app::ShopItem& reward, storage::AdNetwork adNetwork) override;
  void OnAdClicked(storage::AdZone adZone, storage::AdNetwork adNetwork) override;
  void OnAdFailedFailedToShow(storage::AdZone adZone, storage::AdNetwork adNetwork,
                              economy::AdErrorType adErrorType) override;
  void OnAdShow(storage::AdZone adZone, storage::AdNetwork adNetwork) override;
};

}  // namespace tilvane::analytics
