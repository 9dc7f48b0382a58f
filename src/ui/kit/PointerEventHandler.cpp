/*
 * Polls the mouse and the first touch every frame; a press seen as both still raises one event.
 * The hub must be injected before Update runs.
 */
#include "ui/kit/PointerEventHandler.h"

#include "platform/di/Injector.h"
#include "platform/engine/Input.h"
#include "ui/kit/UIEventManager.h"

namespace tilvane::ui {

void PointerEventHandler::Inject(di::Injector& in) { in(_uiEventManager); }

void PointerEventHandler::Update() {
  const bool touched = engine::Input::TouchCount() > 0 && engine::Input::GetTouch(0).phase == engine::TouchPhase::Began;
  if (engine::Input::GetMouseButtonDown(0) || touched) _uiEventManager->InvokeOnPointerDown();
}

}  // namespace tilvane::ui
