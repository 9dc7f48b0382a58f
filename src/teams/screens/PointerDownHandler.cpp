/*
 * Turns a touch on its object into bus signals: first the touch itself, if that signal is
 * declared, then the one that deactivates the handler.
 */
#include "teams/screens/PointerDownHandler.h"

#include "platform/di/Injector.h"
#include "platform/di/SignalBus.h"
#include "teams/state/TeamSignals.h"

namespace tilvane::teams {

void PointerDownHandler::Inject(di::Injector& in) { in(_signalBus); }

void PointerDownHandler::OnPointerDown(const engine::PointerEventData& data) {
  if (_signalBus == nullptr) return;
  if (_signalBus->IsDeclared<teams::OnPointerDown>()) _signalBus->Fire(teams::OnPointerDown{data});
  _signalBus->Fire(DeActivatePointerHandler{});
}

}  // namespace tilvane::teams
