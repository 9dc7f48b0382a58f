// Plays the scenario of a decorative item that the missions event gave, then opens the missions popup.
#pragma once
#include <cstdint>

#include "live_events/ActionHandler.h"
#include "live_events/MissionsManager.h"
#include "meta/flow/PopupHandlerLookup.h"
#include "meta/flow/PopupManager.h"
#include "platform/di/Injector.h"

namespace tilvane::meta {

class DecorationScenarioActionHandler final : public live_events::ActionHandler {
 public:
  void Inject(di::Injector& in) { in(_missionsManager)(_popupManager)(_popupHandlers); }

  bool ShouldRun() override { return _missionsManager->ShouldGetDecorativeItem(); }
  std::int32_t GetPriority() override { return 0; }

 protected:
  void OnRun() override {
    _missionsManager->RunDecorationScenario(
        [this] { ShowPopupByName(*_popupManager, _popupHandlers, "MissionsPopupHandler"); });
  }

 private:
  live_events::MissionsManager* _missionsManager = nullptr;
  PopupManager* _popupManager = nullptr;
  std::vector<PopupHandler*> _popupHandlers;
};

}  // namespace tilvane::meta
