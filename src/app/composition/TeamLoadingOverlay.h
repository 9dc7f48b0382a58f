// The team feature's full-screen loading, shown by the UI hub's overlay.
#pragma once
#include "platform/di/Injector.h"
#include "server/ILoadingOverlay.h"
#include "teams/state/ITeamLoadingOverlay.h"

namespace tilvane::app {

// Adapts the teams interface to the server's: every argument goes through unchanged and in order,
// so timeouts and forced loading are decided by the overlay behind it.
class TeamLoadingOverlay final : public teams::ITeamLoadingOverlay {
 public:
  // A required binding; injection must come before either call.
  void Inject(di::Injector& in) { in(_overlay); }
  void StartLoading(bool isForAd, bool customTimeOut, float waitTimeOut, bool isForceLoading,
                    bool isForMatchMake) override {
    _overlay->StartLoading(isForAd, customTimeOut, waitTimeOut, isForceLoading, isForMatchMake);
  }
  void FinishLoading(bool stopForcedLoading) override { _overlay->FinishLoading(stopForcedLoading); }

 private:
  server::ILoadingOverlay* _overlay = nullptr;
};

}  // namespace tilvane::app
