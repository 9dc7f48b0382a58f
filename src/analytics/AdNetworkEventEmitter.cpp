/*
 * Fans one advert event out to the bound services: an operation wraps its arguments in a lambda
 * and hands it to ForwardToAll with the injected list and a label naming the operation. Inject
 * must run first, since until then the list is empty and an event has no service to go to. The
 * lambdas hold their arguments by reference, the reward included, so they may be used only while
 * the operation is still running.
 */
#include "analytics/AdNetworkEventEmitter.h"

#include "analytics/ForwardToAll.h"
#include "platform/di/Injector.h"

namespace tilvane::analytics {

using storage::AdNetwork;
using storage::AdZone;

// Fills the list in place; this class does not free the services it points to.
void AdNetworkEventEmitter::Inject(di::Injector& in) { in(_emitters); }

void AdNetworkEventEmitter::OnAdReady(AdZone adZone) {
  ForwardToAll(_emitters, "AdNetwork.OnAdReady", [&](IAdNetworkEventEmitter& e) { e.OnAdReady(adZone); });
}

void AdNetworkEventEmitter::OnAdRequest(AdZone adZone, AdNetwork adNetwork) {
  ForwardToAll(_emitters, "AdNetwork.OnAdRequest", [&](IAdNetworkEventEmitter& e) { e.OnAdRequest(adZone, adNetwork); });
}

void AdNetworkEventEmitter::OnAdIncomplete(AdZone adZone, AdNetwork adNetwork) {
  ForwardToAll(_emitters, "AdNetwork.OnAdIncomplete",
               [&](IAdNetworkEventEmitter& e) { e.OnAdIncomplete(adZone, adNetwork); });
}

void AdNetworkEventEmitter::OnAdNotAvailable(AdZone adZone) {
  ForwardToAll(_emitters, "AdNetwork.OnAdNotAvailable", [&](IAdNetworkEventEmitter& e) { e.OnAdNotAvailable(adZone); });
}

void AdNetworkEventEmitter::OnAdComplete(AdZone adZone, const app::ShopItem& reward, AdNetwork adNetwork) {
  ForwardToAll(_emitters, "AdNetwork.OnAdComplete",
               [&](IAdNetworkEventEmitter& e) { e.OnAdComplete(adZone, reward, adNetwork); });
}

void AdNetworkEventEmitter::OnAdClicked(AdZone adZone, AdNetwork adNetwork) {
  ForwardToAll(_emitters, "AdNetwork.OnAdClicked", [&](IAdNetworkEventEmitter& e) { e.OnAdClicked(adZone, adNetwork); });
}

void AdNetworkEventEmitter::OnAdFailedFailedToShow(AdZone adZone, AdNetwork adNetwork, economy::AdErrorType adErrorType) {
  ForwardToAll(_emitters, "AdNetwork.OnAdFailedFailedToShow",
               [&](IAdNetworkEventEmitter& e) { e.OnAdFailedFailedToShow(adZone, adNetwork, adErrorType); });
}

void AdNetworkEventEmitter::OnAdShow(AdZone adZone, AdNetwork adNetwork) {
  ForwardToAll(_emitters, "AdNetwork.OnAdShow", [&](IAdNetworkEventEmitter& e) { e.OnAdShow(adZone, adNetwork); });
}

}  // namespace tilvane::analytics
