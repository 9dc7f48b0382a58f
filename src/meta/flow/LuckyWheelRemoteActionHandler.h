// Plays the sponsored lucky-wheel task once it is active and downloaded, then opens the lucky wheel; the
// task counts as seen.
#pragma once
#include <cstdint>

#include "economy/shop/LuckyWheelManager.h"
#include "live_events/ActionHandler.h"
#include "meta/flow/PopupHandlerLookup.h"
#include "meta/flow/PopupManager.h"
#include "platform/di/Injector.h"

namespace tilvane::meta {

class LuckyWheelRemoteActionHandler final : public live_events::ActionHandler {
 public:
  void Inject(di::Injector& in) { in(_luckyWheelManager)(_popupManager)(_popupHandlers); }

  bool ShouldRun() override { return _luckyWheelManager->ShouldPlayRemoteTask(); }
  std::int32_t GetPriority() override { return 5; }

 protected:
  void OnRun() override {
    _luckyWheelManager->PlayRemoteTask(
        [this] { ShowPopupByName(*_popupManager, _popupHandlers, "LuckyWheelPopupHandler"); });
  }

 private:
  economy::LuckyWheelManager* _luckyWheelManager = nullptr;
  PopupManager* _popupManager = nullptr;
  std::vector<PopupHandler*> _popupHandlers;
};

}  // namespace tilvane::meta
