// The game-analytics service's rewarded-advert events: requested, shown, clicked, rewarded, failed.
#pragma once

#include "analytics/IAdNetworkEventEmitter.h"

namespace tilvane::di {
class Injector;
}

namespace tilvane::analytics {

class GameAnalyticsHelper;

class GameAnalyticsAdEventEmitter final : public IAdNetworkEventEmitter {
 public:
  void Inject(di::Injector& in);
  // A loaded advert sends nothing; reporting begins with the request.
  void OnAdReady(storage::AdZone) override {}
  void OnAdRequest(storage::AdZone adZone, storage::AdNetwork adNetwork) override;
  // The reward itself is not part of the event.
  void OnAdComplete(storage::AdZone adZone, const app::ShopItem& reward, storage::AdNetwork adNetwork) override;
  void OnAdClicked(storage::AdZone adZone, storage::AdNetwork adNetwork) override;
  // The one event with a reason, picked by the error's number; a number outside 1 to 4 is sent as
  // "undefined".
  void OnAdFailedFailedToShow(storage::AdZone adZone, storage::AdNetwork adNetwork,
                              economy::AdErrorType adErrorType) override;
  void OnAdShow(storage::AdZone adZone, storage::AdNetwork adNetwork) override;

 private:
  // A null noAdReason goes out as an empty text.
  void Send(const char* action, storage::AdZone adZone, storage::AdNetwork adNetwork, const char* noAdReason = nullptr);

  GameAnalyticsHelper* _helper = nullptr;
};

}  // namespace tilvane::analytics
