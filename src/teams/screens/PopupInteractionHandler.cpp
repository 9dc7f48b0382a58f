/*
 * Three pointer callbacks and one scroll subscription all end in the same Raise, which does
 * nothing without a hub.
 */
#include "teams/screens/PopupInteractionHandler.h"

#include "platform/di/Injector.h"
#include "platform/engine/GameObject.h"
#include "platform/gui/ScrollRect.h"
#include "ui/kit/UIEventManager.h"

namespace tilvane::teams {

void PopupInteractionHandler::Inject(di::Injector& in) { in.Optional(_uiEventManager); }

void PopupInteractionHandler::OnEnable() {
  // The found scroll view is kept for later enables, and a nonzero id stops a second listener from
  // being added.
  if (!_scrollRect) _scrollRect = gameObject().GetComponentInParent<gui::ScrollRect>();
  if (_scrollRect && !_scrollSubscription)
    _scrollSubscription = _scrollRect->onValueChanged.Add([this](engine::Vector2) { Raise(); });
}

void PopupInteractionHandler::OnDisable() {
  if (_scrollRect && _scrollSubscription) _scrollRect->onValueChanged.Remove(_scrollSubscription);
  // Zeroed so that the next enable subscribes again.
  _scrollSubscription = 0;
}

void PopupInteractionHandler::Raise() {
  if (_uiEventManager) _uiEventManager->InvokeOnPointerDown();
}

void PopupInteractionHandler::OnPointerDown(const engine::PointerEventData&) { Raise(); }
void PopupInteractionHandler::OnBeginDrag(const engine::PointerEventData&) { Raise(); }
void PopupInteractionHandler::OnDrag(const engine::PointerEventData&) { Raise(); }

}  // namespace tilvane::teams
