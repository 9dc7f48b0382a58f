/*
 * Gives the NL event's manager a way to reach this scene's messages, popups, loading overlay and
 * camera. The manager holds this object between Initialize and Dispose and calls it in that time.
 * Every dependency is optional, so a call whose target is not bound does nothing or answers false.
 */
#include "meta/flow/NLMapScreens.h"

#include "live_events/ticket_leaderboard/NLMetaManager.h"
#include "meta/flow/LiveEventPopupHandler.h"
#include "meta/flow/LiveEventPopupHandlers.h"
#include "meta/flow/MetaSceneData.h"
#include "meta/flow/PopupManager.h"
#include "meta/map/camera/CameraMotionController.h"
#include "platform/di/Injector.h"
#include "ui/kit/UIEventManager.h"
#include "ui/kit/UIMessageManager.h"

namespace tilvane::meta {

void NLMapScreens::Inject(di::Injector& in) {
  in.Optional(_nlMetaManager)
      .Optional(_messages)
      .Optional(_uiEventManager)
      .Optional(_popupManager)
      .Optional(_metaSceneData)
      .Optional(_camera)
      .Optional(_nameInputFactory);
}

void NLMapScreens::Initialize() {
  if (_nlMetaManager) _nlMetaManager->AttachMap(this);
}

void NLMapScreens::Dispose() {
  // Detaching passes this object, matching the attach, so the manager does not keep a pointer to a
  // scene that is gone.
  if (_nlMetaManager) _nlMetaManager->DetachMap(this);
}

void NLMapScreens::ShowNLPreActive() {
  if (_messages) _messages->Show(ui::UIMessage::ShowNLPreActive, std::function<void()>{});
}

void NLMapScreens::ShowNLError(std::function<void()> retry) {
  // The retry goes in as the second callback; the first is left empty on purpose, so swapping them
  // would tie the retry to the wrong one.
  if (_messages) _messages->Show(ui::UIMessage::ShowNLError, std::function<void()>{}, std::move(retry));
}

void NLMapScreens::ShowNameInput(std::function<void()> onClose) {
  if (!_nameInputFactory || !_nameInputFactory->CanCreate()) {
    if (onClose) onClose();
    return;
  }
  NameInputPopupController* popup = _nameInputFactory->Create(ui::NameInputType::Player, false, true);
  if (onClose) popup->SubscribeOnClose(std::move(onClose));
}

bool NLMapScreens::IsLiveEventPopupOnScreen() const {
  // The cast finds any handler derived from LiveEventPopupHandler. With no current popup it casts
  // a null, which gives null and so false.
  return _popupManager && dynamic_cast<LiveEventPopupHandler*>(_popupManager->GetCurrentPopup()) != nullptr;
}

void NLMapScreens::ShowNLMainPopup() {
  if (_popupManager) _popupManager->ShowPopup<NLMainPopupHandler>();
}

bool NLMapScreens::IsNLPopupShown() const { return _metaSceneData && _metaSceneData->IsNLPopupShown; }

void NLMapScreens::ShowLoading() {
  if (_uiEventManager) _uiEventManager->StartLoading();
}

void NLMapScreens::HideLoading() {
  if (_uiEventManager) _uiEventManager->FinishLoading(false);
}

void NLMapScreens::MoveCamera(engine::Vector2 position, float zoom, float duration) {
  if (!_camera) return;
  // The glide and the zoom are started back to back with the same duration, and nothing tells the
  // caller when they end.
  _camera->Move(position, {}, false, duration);
  _camera->SetZoom(zoom, {}, false, duration);
}

}  // namespace tilvane::meta
