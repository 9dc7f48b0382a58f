/*
 * Turns advert callbacks into named events with a parameter list and hands them to Send. The zone
 * comes first in each list and goes by name, while the network and the error go by number. The
 * first two methods write their lists in place; the later ones start from Zone and append with
 * RecordArgument. The event names say what they are about by themselves, so no family parameter is
 * added.
 */
#include "analytics/RecordedAdNetworkEventEmitter.h"

#include <cstdint>
#include <string>

#include "analytics/RecordedArguments.h"

namespace tilvane::analytics {

void RecordedAdNetworkEventEmitter::OnAdReady(storage::AdZone adZone) {
  Send("ad_ready", {{"zone", std::string(storage::AdZoneName(adZone))}});
}

void RecordedAdNetworkEventEmitter::OnAdRequest(storage::AdZone adZone, storage::AdNetwork network) {
  Send("ad_request",
       {{"zone", std::string(storage::AdZoneName(adZone))}, {"network", static_cast<std::int64_t>(network)}});
}

namespace {
// Starts a fresh list for one event. The zone name is copied into a std::string, so the list owns
// its text.
ServiceEventSender::Parameters Zone(storage::AdZone adZone) { return {{"zone", std::string(storage::AdZoneName(adZone))}}; }
}  // namespace

void RecordedAdNetworkEventEmitter::OnAdIncomplete(storage::AdZone adZone, storage::AdNetwork adNetwork) {
  Parameters p = Zone(adZone);
  RecordArgument(p, "network", adNetwork);
  Send("ad_incomplete", std::move(p));
}

void RecordedAdNetworkEventEmitter::OnAdNotAvailable(storage::AdZone adZone) { Send("ad_not_available", Zone(adZone)); }

void RecordedAdNetworkEventEmitter::OnAdComplete(storage::AdZone adZone, const app::ShopItem& reward,
                                                 storage::AdNetwork adNetwork) {
  Parameters p = Zone(adZone);
  // The reward is a single item, so it becomes one text: resource type 1 with a count of 50 is
  // recorded as "1x50".
  RecordArgument(p, "reward", reward);
  RecordArgument(p, "network", adNetwork);
  Send("ad_complete", std::move(p));
}

void RecordedAdNetworkEventEmitter::OnAdClicked(storage::AdZone adZone, storage::AdNetwork adNetwork) {
  Parameters p = Zone(adZone);
  RecordArgument(p, "network", adNetwork);
  Send("ad_clicked", std::move(p));
}

// The event name has a single "failed", unlike the method's name; a search for one will not find
// the other.
void RecordedAdNetworkEventEmitter::OnAdFailedFailedToShow(storage::AdZone adZone, storage::AdNetwork adNetwork,
                                                           economy::AdErrorType adErrorType) {
  Parameters p = Zone(adZone);
  RecordArgument(p, "network", adNetwork);
  RecordArgument(p, "error", adErrorType);
  Send("ad_failed_to_show", std::move(p));
}

void RecordedAdNetworkEventEmitter::OnAdShow(storage::AdZone adZone, storage::AdNetwork adNetwork) {
  Parameters p = Zone(adZone);
  RecordArgument(p, "network", adNetwork);
  Send("ad_show", std::move(p));
}

}  // namespace tilvane::analytics
