// The full-screen loading overlay as the team feature starts and finishes it. The UI hub's overlay implements
// it; the composition binds the two.
#pragma once

namespace tilvane::teams {

class ITeamLoadingOverlay {
 public:
  virtual ~ITeamLoadingOverlay() = default;
  virtual void StartLoading(bool isForAd, bool customTimeOut, float waitTimeOut, bool isForceLoading,
                            bool isForMatchMake) = 0;
  // A forced overlay is hidden only when `stopForcedLoading` is true.
  virtual void FinishLoading(bool stopForcedLoading) = 0;
};

}  // namespace tilvane::teams
