// The second attribution service's app-open events.
#pragma once
#include "analytics/ITechnicalEventEmitter.h"

namespace tilvane::di {
class Injector;
}

namespace tilvane::analytics {

class AppsFlyerEventEmitter;

// Neither operation takes arguments, so each event goes out as a bare name with the empty value
// map that Send defaults to.
class AppsFlyerTechnicalEventEmitter final : public ITechnicalEventEmitter {
 public:
  void Inject(di::Injector& in);
  void OnAppOpen() override;
  void OnFirstAppOpen() override;

 private:
  AppsFlyerEventEmitter* _appsFlyer = nullptr;
};

}  // namespace tilvane::analytics
