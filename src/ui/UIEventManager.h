// The interface's event hub. For now it carries the loading overlay's state: whether an overlay is up, and
// whether it is a forced one. The overlay's view, the button wiring and the hub's events arrive with the
// interface kit.
#pragma once
#include "platform/di/Lifecycle.h"

namespace tilvane::ui {

class UIEventManager : public di::IInitializable {
 public:
  virtual ~UIEventManager() = default;

  void Initialize() override;

  // Shows the loading overlay (the match-making one when `isForMatchMake`) unless one is already up.
  virtual void StartLoading(bool isForAd = false, bool customTimeOut = false, float waitTimeOut = 0.0f,
                            bool isForceLoading = false, bool isForMatchMake = false);
  // Hides the overlay; a forced overlay is hidden only when `stopForcedLoading` is true.
  virtual void FinishLoading(bool stopForcedLoading = false);

  bool IsLoading() const { return _isLoading; }
  bool IsMatchMakeLoading() const { return _isMatchMake; }

 private:
  bool _isLoading = false;
  bool _isForced = false;
  bool _isMatchMake = false;
};

}  // namespace tilvane::ui
