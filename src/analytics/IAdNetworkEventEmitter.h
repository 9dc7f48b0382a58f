// What one analytics service is told of adverts, in slot order: a zone offered, an advert requested, left
// unfinished, not available, completed with its reward, clicked, failed to load or show, shown.
// One implementation per service; the facade passes each event to all of them in binding order.
#pragma once
#include "app/config/ShopItem.h"
#include "storage/AdNetwork.h"
#include "storage/AdZone.h"

namespace tilvane::economy {
enum class AdErrorType;  // the advert networks' error kinds, passed through by number
}

namespace tilvane::analytics {

class IAdNetworkEventEmitter {
 public:
  virtual ~IAdNetworkEventEmitter() = default;
  virtual void OnAdReady(storage::AdZone adZone) = 0;
  virtual void OnAdRequest(storage::AdZone adZone, storage::AdNetwork adNetwork) = 0;
  virtual void OnAdIncomplete(storage::AdZone /*adZone*/, storage::AdNetwork /*adNetwork*/) {}
  virtual void OnAdNotAvailable(storage::AdZone /*adZone*/) {}
  virtual void OnAdComplete(storage::AdZone /*adZone*/, const app::ShopItem& /*reward*/,
                            storage::AdNetwork /*adNetwork*/) {}
  virtual void OnAdClicked(storage::AdZone /*adZone*/, storage::AdNetwork /*adNetwork*/) {}
  virtual void OnAdFailedFailedToShow(storage::AdZone /*adZone*/, storage::AdNetwork /*adNetwork*/,
                                      economy::AdErrorType /*adErrorType*/) {}
  virtual void OnAdShow(storage::AdZone /*adZone*/, storage::AdNetwork /*adNetwork*/) {}
};

}  // namespace tilvane::analytics
