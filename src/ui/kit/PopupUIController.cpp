#include "ui/kit/PopupUIController.h"

#include "app/config/UIAnimationsConfig.h"
#include "app/config/UIConfig.h"
#include "platform/di/Injector.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/gui/Button.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/CanvasGroup.h"
#include "platform/gui/Image.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/WidgetTweens.h"
#include "ui/kit/BlurBackgroundCameraOverlayController.h"
#include "ui/kit/BlurBackgroundController.h"
#include "ui/kit/IMapTutorialState.h"
#include "ui/kit/PopupController.h"
#include "ui/kit/UIEffectManager.h"
#include "ui/kit/UIEventManager.h"

namespace tilvane::ui {

void PopupUIController::Inject(di::Injector& in) {
  in.Optional(_metaSceneData)(_uiEventManager)(_uiAnimationsConfig)(_uiEffectManager);
}

void PopupUIController::Awake() {
  _popupControllerInterface = gameObject().GetComponent<PopupController>();
  if (IsCameraOverlay) {
    _backdrop = gameObject().GetComponentInChildren<BlurBackgroundCameraOverlayController>(true);
  } else {
    _backdrop = gameObject().GetComponentInChildren<BlurBackgroundController>(true);
  }
}

// One rule for every popup: it covers the screen, also when it is made under another canvas, and dims what is
// behind it, which its presses do not reach; a layout without a backdrop of its own is given the common one.
void PopupUIController::DimWhatIsBehind() {
  // A popup of its own canvas; one whose root is its panel (a goal banner over the board) keeps its place.
  auto* rect = gameObject().GetComponent<gui::RectTransform>();
  if (rect == nullptr || gameObject().GetComponent<gui::Canvas>() == nullptr) return;
  if (transform().Parent() != nullptr) rect->StretchToParent();
  if (_backdrop != nullptr || IsCameraOverlay || _uiEffectManager == nullptr) return;
  engine::GameObject& dim = engine::GameObject::Create("BlurBackground", &transform());
  dim.AddComponent<gui::RectTransform>().StretchToParent();
  auto& image = dim.AddComponent<gui::Image>();
  image.sprite = "white";
  image.color = engine::Color{0, 0, 0, 0};
  image.raycastTarget = true;
  dim.AddComponent<gui::Button>();
  auto& backdrop = dim.AddComponent<BlurBackgroundController>();
  backdrop.UseEffects(*_uiEffectManager);
  dim.transform().SetAsFirstSibling();
  // Only dims: a layout that wants a tap beside it to close the popup brings its own backdrop.
  _backdrop = &backdrop;
  _backdropCloses = false;
}

void PopupUIController::Start() {
  DimWhatIsBehind();
  // Every callback below holds the popup by its alive handle: a popup destroyed with its scene is skipped.
  const engine::Ref<PopupUIController> self(this);
  if (_closeButton != nullptr) {
    _uiEventManager->SetButtonListener(
        _closeButton,
        [self] {
          if (PopupUIController* popup = self.Get()) popup->OnClose();
        },
        true, 0.5f);
  }
  _uiEventManager->SetBackAction([self] {
    if (PopupUIController* popup = self.Get()) popup->OnBackPressed();
  });
  OnOpen();
}

void PopupUIController::OnOpen() {
  const engine::Ref<PopupUIController> self(this);
  auto done = [self] {
    if (PopupUIController* popup = self.Get()) popup->OnEntranceComplete();
  };
  if (CanvasGroup == nullptr) {
    done();
    return;
  }
  _uiEffectManager->EnterPanel(*CanvasGroup, std::move(done), false, 0.0f);
}

void PopupUIController::OnEntranceComplete() {
  if (_backdrop != nullptr && _backdropCloses) {
    const engine::Ref<PopupUIController> self(this);
    _backdrop->SetOnClickCallback([self] {
      if (PopupUIController* popup = self.Get()) popup->OnClose();
    });
  }
  if (_popupControllerInterface != nullptr) _popupControllerInterface->OnEnterComplete();
  _canClose = true;
}

void PopupUIController::OnBackPressed() {
  if (_isClosed || !_canClose || _ignoreBackButton) return;
  if (_metaSceneData != nullptr && _metaSceneData->IsInTutorial()) return;
  _canClose = false;
  OnClose();
}

void PopupUIController::OnClose() {
  // A popup whose close has completed is still there until the end of the frame; it never closes twice.
  if (_isClosing || _isClosed) return;
  _isClosing = true;
  if (_backdrop != nullptr) {
    _backdrop->Destroy();
    _backdrop = nullptr;
  }
  if (_popupControllerInterface != nullptr) _popupControllerInterface->OnClose();
  Closed.Invoke();
  const engine::Ref<PopupUIController> self(this);
  _uiEffectManager->ExitPanel(CanvasGroup, [self] {
    if (PopupUIController* popup = self.Get()) popup->OnExitComplete();
  }, 0.0f);
}

void PopupUIController::OnExitComplete() {
  _isClosed = true;
  engine::Destroy(gameObject());
  if (_popupControllerInterface != nullptr) _popupControllerInterface->OnCloseComplete();
  CloseCompleted.Invoke();
  _isClosing = false;
}

void PopupUIController::FadeOut() { Fade(0.0f, false); }

void PopupUIController::FadeIn() { Fade(1.0f, true); }

void PopupUIController::Fade(float alpha, bool interactable) {
  if (CanvasGroup == nullptr) return;
  CanvasGroup->interactable = interactable;
  _fade.Kill();
  const board::AnimationConfig& config = _uiAnimationsConfig->popupFadingConfig;
  _fade = gui::DOFade(*CanvasGroup, alpha, config.Duration).SetDelay(config.Delay).SetEase(config.Easing);
}

}  // namespace tilvane::ui
