/*
 * Connects a button's press and its manager's activation event to the virtual methods a subclass
 * supplies. Awake adds the click listener before it calls Initialize, where a subclass may call
 * Bind.
 */
#include "live_events/screens/EventButtonController.h"

#include "live_events/framework/BaseLiveEventManager.h"
#include "platform/di/Injector.h"
#include "platform/gui/Button.h"
#include "ui/kit/UIEventManager.h"

namespace tilvane::live_events {

void EventButtonController::Inject(di::Injector& in) { in.Optional(UiEventManager); }

void EventButtonController::Awake() {
  if (button) {
    if (UiEventManager)
      UiEventManager->SetButtonListener(button, [this] { OnClick(); }, true, 0.5f);
    else
      button->onClick.Add([this] { OnClick(); });
  }
  Initialize();
}

void EventButtonController::Bind() {
  SetActiveState();
  BaseLiveEventManager* manager = GetLiveEventManager();
  // A second Bind to the same manager keeps the one subscription, and a null manager leaves an
  // earlier binding in place.
  if (!manager || manager == _bound) return;
  if (_bound) _bound->OnActivationStateChange.Remove(_subscription);
  _bound = manager;
  _subscription = manager->OnActivationStateChange.Add([this] { SetActiveState(); });
}

EventButtonController::~EventButtonController() {
  if (_bound) _bound->OnActivationStateChange.Remove(_subscription);
}

void EventButtonController::OnDestroy() {
  if (_bound) _bound->OnActivationStateChange.Remove(_subscription);
  // Clearing this keeps the destructor, which runs later, from removing the subscription again.
  _bound = nullptr;
}

}  // namespace tilvane::live_events
