// Opens the rainbow-advert popup through the popup queue, for the LevelStatus state; never shown by itself.
// Showing it tells analytics that the free-rainbow advert is ready.
#pragma once
#include "meta/flow/RainbowAdPopupController.h"
#include "meta/flow/PopupHandlerViaFactory.h"

namespace tilvane::analytics {
class AnalyticsEventEmitter;
}

namespace tilvane::meta {

class RainbowAdPopupHandler final : public PopupHandlerViaFactory<RainbowAdPopupController, RainbowAdPopupController::Factory> {
 public:
  void Inject(di::Injector& in);
  bool ShouldShowAutomatically() override { return false; }
  std::int32_t GetPriority() override { return 0; }
  void OnShow() override;

 private:
  analytics::AnalyticsEventEmitter* _analytics = nullptr;
};

}  // namespace tilvane::meta
