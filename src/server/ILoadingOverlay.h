// The loading overlay as the code below the UI kit shows it (the server connection's sign-in and sign-out
// waits). The kit's UIEventManager is the overlay.
#pragma once

namespace tilvane::server {

class ILoadingOverlay {
 public:
  virtual ~ILoadingOverlay() = default;
  virtual void StartLoading(bool isForAd = false, bool customTimeOut = false, float waitTimeOut = 0.0f,
                            bool isForceLoading = false, bool isForMatchMake = false) = 0;
  // A forced overlay is hidden only when `stopForcedLoading` is true.
  virtual void FinishLoading(bool stopForcedLoading = false) = 0;
};

}  // namespace tilvane::server
