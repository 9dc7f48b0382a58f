// Opens the rainbow-advert popup through the popup queue; it is never shown automatically.
#pragma once
#include "meta/flow/RainbowAdPopupController.h"
#include "meta/flow/PopupHandlerViaFactory.h"

namespace tilvane::meta {

class RainbowAdPopupHandler final : public PopupHandlerViaFactory<RainbowAdPopupController, RainbowAdPopupController::Factory> {
 public:
  bool ShouldShowAutomatically() override { return false; }
  std::int32_t GetPriority() override { return 0; }
  void OnShow() override {}
};

}  // namespace tilvane::meta
