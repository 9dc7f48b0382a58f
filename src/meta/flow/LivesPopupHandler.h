// Opens the lives popup through the popup queue; it is never shown automatically.
#pragma once
#include "meta/flow/LivesPopupController.h"
#include "meta/flow/PopupHandlerViaFactory.h"

namespace tilvane::meta {

class LivesPopupHandler final : public PopupHandlerViaFactory<LivesPopupController, LivesPopupController::Factory> {
 public:
  bool ShouldShowAutomatically() override { return false; }
  std::int32_t GetPriority() override { return 0; }
  void OnShow() override {}
};

}  // namespace tilvane::meta
