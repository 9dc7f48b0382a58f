/*
 * Fills the overlay from the preview manager in Start and keeps it in step through two events: the
 * manager's OnLoad brings back the close button, and a change of the map state closes the popup.
 * Closing takes two steps: OnClose drops the load listener, then OnCloseComplete stops the
 * blinking and ends the preview in the manager. Each blinking sprite has its own coroutine in
 * _blinkRoutines, so clearing that vector stops them all.
 */
#include "meta/flow/MapItemPreviewController.h"

#include <string>

#include "app/services/CoroutineHandler.h"
#include "app/services/Utils.h"
#include "meta/flow/MapItemPreviewManager.h"
#include "meta/flow/MetaGameStateManager.h"
#include "meta/map/camera/CameraMotionController.h"
#include "platform/async/Waits.h"
#include "platform/di/Injector.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/engine/Transform.h"
#include "platform/gui/Button.h"
#include "platform/gui/Text.h"
#include "platform/tween/Tweens.h"
#include "ui/kit/PopupUIController.h"
#include "ui/kit/actions/MaterialProperties.h"

namespace tilvane::meta {

using ui::GameActions::MaterialProperties;

void MapItemPreviewController::Inject(di::Injector& in) {
  in.Optional(_mapItemPreviewManager).Optional(_metaGameStateManager).Optional(_cameraMotionController)
      .Optional(_coroutineHandler);
}

void MapItemPreviewController::Start() {
  if (!_mapItemPreviewManager) return;
  if (_cameraMotionController) _cameraMotionController->SetZoom(_mapItemPreviewManager->DefaultZoom(), {}, true);
  // The listeners capture this handle, not the raw pointer, so an event raised after the overlay
  // is destroyed finds nothing and does nothing.
  const engine::Ref<MapItemPreviewController> self(this);
  if (_metaGameStateManager) {
    _stateListener = _metaGameStateManager->StateChanged.Add([self] {
      if (MapItemPreviewController* overlay = self.Get()) overlay->OnStateChanged();
    });
  }
  auto write = [this](gui::Text* text, const std::string& value) {
    if (!text) return;
    if (_coroutineHandler) app::Utils::SetRTLMPText(*_coroutineHandler, *text, value);
    else text->SetText(value);
  };
  write(titleText, _mapItemPreviewManager->Title());
  write(descriptionText, _mapItemPreviewManager->Description());
  // When nothing is loading any more, no OnLoad is waited for, so the button must stay as it is.
  if (_mapItemPreviewManager->IsLoading()) {
    if (closeButton) closeButton->gameObject().SetActive(false);
    _listeningToLoading = true;
    _loadListener = _mapItemPreviewManager->OnLoad.Add([self] {
      if (MapItemPreviewController* overlay = self.Get()) overlay->OnLoad();
    });
  }
  // The list is read only here; objects added to it later do not blink.
  if (!_mapItemPreviewManager->BlinkingObjects().empty()) StartBlinking();
}

void MapItemPreviewController::OnLoad() {
  StopListeningToLoading();
  if (closeButton) closeButton->gameObject().SetActive(true);
}

// Reached from both OnLoad and OnClose; the cleared flag turns the second call into a no-op.
void MapItemPreviewController::StopListeningToLoading() {
  if (_listeningToLoading && _mapItemPreviewManager) _mapItemPreviewManager->OnLoad.Remove(_loadListener);
  _listeningToLoading = false;
  _loadListener = 0;
}

void MapItemPreviewController::OnStateChanged() {
  // The change into MapItemPreview itself must not close the overlay.
  if (!_metaGameStateManager || _metaGameStateManager->CurrentState() == MetaSceneState::MapItemPreview) return;
  if (ui::PopupUIController* popup = GetPopupUIController()) popup->OnClose();
}

void MapItemPreviewController::OnClose() { StopListeningToLoading(); }

void MapItemPreviewController::OnCloseComplete() {
  // The routines end before the list is emptied; the emptied list keeps these objects from
  // blinking in the next preview.
  _blinkRoutines.clear();
  if (_mapItemPreviewManager) {
    _mapItemPreviewManager->BlinkingObjects().clear();
    _mapItemPreviewManager->Close(false);
  }
  if (_metaGameStateManager && _stateListener != 0) _metaGameStateManager->StateChanged.Remove(_stateListener);
  _stateListener = 0;
}

void MapItemPreviewController::StartBlinking() {
  for (const engine::Ref<engine::GameObject>& blinking : _mapItemPreviewManager->BlinkingObjects()) {
    engine::GameObject* object = blinking.Get();
    if (!object) continue;
    engine::Transform& root = object->transform();
    for (int i = 0; i < root.ChildCount(); ++i) {
      engine::Transform* view = root.GetChild(i);
      // Matches "View" anywhere in the name, so "SideView" counts too, while "view" does not.
      if (view->gameObject().Name().find("View") == std::string::npos) continue;
      for (int j = 0; j < view->ChildCount(); ++j) {
        engine::GameObject& part = view->GetChild(j)->gameObject();
        for (engine::SpriteRenderer* sprite : part.GetComponentsInChildren<engine::SpriteRenderer>(true)) {
          _blinkRoutines.push_back(
              Blink(engine::Ref<MaterialProperties>(sprite->gameObject().GetComponent<MaterialProperties>())));
        }
      }
    }
  }
}

// The handle is taken by value because the coroutine resumes long after StartBlinking has
// returned.
async::Task<> MapItemPreviewController::Blink(engine::Ref<MaterialProperties> material) {
  // A sprite without the fill in its material cannot blink.
  if (!material || !material->HasFloat(FillPhase)) co_return;
  // The tween can outlast both routine and sprite, so reading and writing each check the handle
  // again.
  auto fill = [material](float to, float seconds) {
    tween::To<float>([material] { return material ? material->GetFloat(FillPhase) : 0.0f; },
                     [material](float value) {
                       if (MaterialProperties* m = material.Get()) m->SetFloat(FillPhase, value);
                     },
                     to, seconds);
  };
  while (material) {
    // Each delay equals its tween's length, so the fall starts at the peak of 0.25 and the next
    // rise starts from 0.
    fill(0.25f, 0.25f);
    co_await async::Delay(0.25);
    if (!material) co_return;
    fill(0.0f, 0.5f);
    co_await async::Delay(0.5);
  }
}

}  // namespace tilvane::meta
