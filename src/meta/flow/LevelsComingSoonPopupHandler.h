// Opens the levels-coming-soon popup through the popup queue; it is never shown automatically.
#pragma once
#include "meta/flow/LevelsComingSoonPopup.h"
#include "meta/flow/PopupHandlerViaFactory.h"

namespace tilvane::meta {

class LevelsComingSoonPopupHandler final : public PopupHandlerViaFactory<LevelsComingSoonPopup, LevelsComingSoonPopup::Factory> {
 public:
  bool ShouldShowAutomatically() override { return false; }
  std::int32_t GetPriority() override { return 0; }
  void OnShow() override {}
};

}  // namespace tilvane::meta
