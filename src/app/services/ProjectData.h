// Application flags about updates, terms of use, the welcome-back reward and the push services, with their
// events. Never saved.
#pragma once
#include <string>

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
  // The push service's token for this device, once it has arrived.
  std::string FCMToken;
  // The analytics and push services have passed their dependency check.
  bool IsFirebaseInitialized = false;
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
