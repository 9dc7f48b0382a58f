// The row of the second-generation events' buttons on the map's HUD. It shows one button for each event in
// the application's list of event buttons, in the list's order, made from the template the event's
// HUD-button module names and set up for the event's current state; it follows every change of the list
// (a state change, a precondition that fails) for as long as the map lives. A tap opens the event's popup.
// An event whose template is not registered shows no button (logged once). Main thread only.
#pragma once
#include <string>
#include <vector>

#include "platform/core/Event.h"
#include "platform/di/IInjectable.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace tilvane::di {
class DiContainer;
}
namespace tilvane::engine {
class GameObject;
}
namespace tilvane::live_events {
class LiveEvent;
class LiveEventHudButtonController;
class LiveEventHudButtonsManager;
class LiveEventPopupsManager;
}  // namespace tilvane::live_events

namespace tilvane::meta {

class LiveEventHudButtonsHost final : public engine::Component, public di::IInjectable {
 public:
  void Inject(di::Injector& in) override;

  void Refresh();
  // The button shown for the event, or none.
  live_events::LiveEventHudButtonController* ButtonOf(const live_events::LiveEvent& liveEvent) const;

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  struct Shown {
    live_events::LiveEvent* liveEvent = nullptr;
    std::string prefab;
    engine::Ref<live_events::LiveEventHudButtonController> button;
  };

  live_events::LiveEventHudButtonController* Make(live_events::LiveEvent& liveEvent, const std::string& prefab);

  di::DiContainer* _container = nullptr;
  live_events::LiveEventHudButtonsManager* _buttons = nullptr;
  live_events::LiveEventPopupsManager* _popups = nullptr;
  core::Event<>::Id _subscription = 0;
  std::vector<Shown> _shown;
  std::vector<std::string> _missing;
};

}  // namespace tilvane::meta
