// An analytics service's design events, sent to the recorder that stands in for the services.
#pragma once
#include "analytics/IDesignEventEmitter.h"
#include "analytics/ServiceEventSender.h"

namespace tilvane::analytics {

class RecordedDesignEventEmitter : public IDesignEventEmitter, public ServiceEventSender {
 public:
  using ServiceEventSender::ServiceEventSender;
  void ShopOpenOnCoinBarClick() override;
  void ShopOpenOnNoGem() override;
  void RateUsConfirm() override;
  void RateUsClose() override;
  void OnFollowInstagram() override;
  void OnFollowTelegram() override;
  void OnFollowFacebook() override;
  void ShopOpen() override;
  void OnEnterInvitationCode() override;
};

}  // namespace tilvane::analytics
