/*
 * Passes each design event on to the services behind the IDesignEventEmitter contract. Inject
 * fills the shared list _emitters and has to run first, because until then the list is empty and
 * an event has no receiver. A forwarding method gives ForwardToAll that list, a text label and a
 * lambda that makes the matching call on one service.
 */
#include "analytics/DesignEventEmitter.h"

#include "analytics/ForwardToAll.h"
#include "analytics/IDesignEventEmitter.h"
#include "platform/di/Injector.h"

namespace tilvane::analytics {

// The list holds plain pointers that this class never deletes, so the services must outlive it.
void DesignEventEmitter::Inject(di::Injector& in) { in(_emitters); }

void DesignEventEmitter::ShopOpenOnCoinBarClick() {
  // Nothing ties the label to the lambda, so renaming an event means changing both.
  ForwardToAll(_emitters, "Design.ShopOpenOnCoinBarClick", [](IDesignEventEmitter& e) { e.ShopOpenOnCoinBarClick(); });
}

void DesignEventEmitter::ShopOpenOnNoGem() {
  ForwardToAll(_emitters, "Design.ShopOpenOnNoGem", [](IDesignEventEmitter& e) { e.ShopOpenOnNoGem(); });
}

void DesignEventEmitter::RateUsConfirm() {
  ForwardToAll(_emitters, "Design.RateUsConfirm", [](IDesignEventEmitter& e) { e.RateUsConfirm(); });
}

void DesignEventEmitter::RateUsClose() {
  ForwardToAll(_emitters, "Design.RateUsClose", [](IDesignEventEmitter& e) { e.RateUsClose(); });
}

void DesignEventEmitter::OnFollowInstagram() {
  ForwardToAll(_emitters, "Design.OnFollowInstagram", [](IDesignEventEmitter& e) { e.OnFollowInstagram(); });
}

void DesignEventEmitter::OnFollowTelegram() {
  ForwardToAll(_emitters, "Design.OnFollowTelegram", [](IDesignEventEmitter& e) { e.OnFollowTelegram(); });
}

void DesignEventEmitter::OnFollowFacebook() {
  ForwardToAll(_emitters, "Design.OnFollowFacebook", [](IDesignEventEmitter& e) { e.OnFollowFacebook(); });
}

void DesignEventEmitter::OnFollowRubika() {}

void DesignEventEmitter::ShopOpen() {
  ForwardToAll(_emitters, "Design.ShopOpen", [](IDesignEventEmitter& e) { e.ShopOpen(); });
}

void DesignEventEmitter::OnEnterInvitationCode() {
  ForwardToAll(_emitters, "Design.OnEnterInvitationCode", [](IDesignEventEmitter& e) { e.OnEnterInvitationCode(); });
}

}  // namespace tilvane::analytics
