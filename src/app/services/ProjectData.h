// Application flags about updates, terms of use and the welcome-back reward, with their events. Never saved.
#pragma once
#include "app/services/SharedEvent.h"
#include "platform/rx/ReactiveProperty.h"

namespace tilvane::app {

class ProjectData {
 public:
  bool IsUpdatePromptEncounteredNull = false;
  rx::ReactiveProperty<bool> IsNewVersionAvailableRx{false};
  SharedEvent<> OnMapStateDisposed;
  SharedEvent<> OnTermsAccepted;
  bool ShouldReceiveUpdateReward = false;
  bool CanReceiveWelcomeBackReward = false;

  bool IsNewVersionAvailable() const { return _isNewVersionAvailable; }
  // Every assignment is heard, also of an unchanged value.
  void SetIsNewVersionAvailable(bool value) {
    _isNewVersionAvailable = value;
    IsNewVersionAvailableRx.SetValueAndForceNotify(value);
  }

  void InvokeOnTermsAccepted() { OnTermsAccepted.Invoke(); }
  void InvokeOnMapStateDisposed() { OnMapStateDisposed.Invoke(); }

 private:
  bool _isNewVersionAvailable = false;
};

}  // namespace tilvane::app
