/*
 * Drives the map splash as a chain of callbacks: Start runs the first group of actions, whose
 * completion scrolls the background, then the second group runs and the buttons appear. The play
 * button runs the last group, fades the splash and raises OnSplashFinished. Each stage begins from
 * the callback of the one before it, and a null _splashActionsManager breaks the chain. A missing
 * scroll view or canvas group skips its animation, not its stage.
 */
#include "app/splash/MetaSceneSplashController.h"

#include "app/services/IServerSession.h"
#include "app/services/LogHelper.h"
#include "app/services/UpdateManager.h"
#include "app/splash/SplashActionsManager.h"
#include "app/splash/SplashLogoController.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/gui/Button.h"
#include "platform/gui/CanvasGroup.h"
#include "platform/gui/Image.h"
#include "platform/gui/ScrollRect.h"
#include "platform/gui/WidgetTweens.h"
#include "platform/tween/Tweens.h"
#include "ui/kit/UIEventManager.h"
#include "ui/kit/UIMessageManager.h"

namespace tilvane::app {

void MetaSceneSplashController::Inject(di::Injector& in) {
  in(_splashActionsManager)(_updateManager);
  in.Optional(_uiEventManager).Optional(_serverSession).Optional(_saveProgressFactory).Optional(_uiMessageManager);
}

void MetaSceneSplashController::OnEnable() {
  // Zero stands for "not subscribed". The test keeps a single handler however often the component
  // is enabled, and OnDisable restores the zero after removing the handler, which captures this.
  if (_serverSession != nullptr && _onConnect == 0) {
    _onConnect = _serverSession->OnConnect().Add([this] { SetLoginButtonVisibility(); });
  }
}

void MetaSceneSplashController::OnDisable() {
  if (_serverSession != nullptr && _onConnect != 0) _serverSession->OnConnect().Remove(_onConnect);
  _onConnect = 0;
}

void MetaSceneSplashController::Awake() {
  if (transform().Parent() == nullptr) engine::DontDestroyOnLoad(gameObject());
  if (playButton != nullptr) Wire(*playButton, [this] { OnPlayButtonClicked(); });
  if (loginButton != nullptr) Wire(*loginButton, [this] { OnLoginButtonClicked(); });
  // 1 is the top of the content and 0 its bottom, so the tween to 0 in ScrollDown travels the
  // whole way.
  if (backgroundScrollView != nullptr) backgroundScrollView->SetVerticalNormalizedPosition(1.0f);
  if (buttonsContainer != nullptr) buttonsContainer->SetActive(false);
  if (blackOverlay != nullptr) blackOverlay->gameObject().SetActive(false);
  // From here the splash actions can reach this splash through the manager. It is set before Start
  // hands over the first group, whose actions may need the overlay.
  _splashActionsManager->MetaSceneSplashController = engine::Ref<MetaSceneSplashController>(this);
  _updateManager->IsMapInSplashState = true;
  SetLoginButtonVisibility();
}

void MetaSceneSplashController::OnMapSceneGone() {
  // With the manager cleared, Start, the end of the scroll and a play press all return early, so
  // none of them begins another group of actions. This method does not raise OnSplashFinished.
  _splashActionsManager = nullptr;
  _updateManager->IsMapInSplashState = false;
  engine::Destroy(gameObject());
}

void MetaSceneSplashController::Start() {
  if (_splashActionsManager == nullptr) return;
  _splashActionsManager->HandleActions(SplashActionExecutionTime::BeforeScrollDown, [this] { ScrollDown(); });
}

void MetaSceneSplashController::ScrollDown() {
  const auto afterScroll = [this] {
    // Tested again because the map scene may go while the scroll is still running.
    if (_splashActionsManager == nullptr) return;
    _splashActionsManager->HandleActions(SplashActionExecutionTime::AfterScrollDown, [this] { ShowButtons(); });
  };
  if (backgroundScrollView == nullptr) {
    afterScroll();
    return;
  }
  gui::ScrollRect* scroll = backgroundScrollView;
  tween::To<float>([scroll] { return scroll->VerticalNormalizedPosition(); },
                   [scroll](float value) { scroll->SetVerticalNormalizedPosition(value); }, 0.0f,
                   animationConfig.duration)
      .SetEase(animationConfig.ease)
      .SetTarget(scroll)
      .OnComplete(afterScroll);
}

void MetaSceneSplashController::ShowButtons() {
  if (secondLogo != nullptr) secondLogo->PlayEntranceAnimation();
  if (buttonsContainer != nullptr) buttonsContainer->SetActive(true);
}

void MetaSceneSplashController::OnPlayButtonClicked() {
  // _playPressed is not reset, so the closing sequence starts at most once, even though the button
  // becomes pressable again after its delay.
  if (_playPressed || _splashActionsManager == nullptr) return;
  _playPressed = true;
  if (buttonsContainer != nullptr) buttonsContainer->SetActive(false);
  _splashActionsManager->HandleActions(SplashActionExecutionTime::OnPlayButtonClicked, [this] {
    const auto finish = [this] {
      // Cleared before OnSplashFinished is raised, so its listeners already find the map out of
      // its splash state.
      _updateManager->IsMapInSplashState = false;
      engine::Destroy(gameObject());
      OnSplashFinished.Invoke();
    };
    if (canvasGroup == nullptr) {
      finish();
      return;
    }
    gui::DOFade(*canvasGroup, 0.0f, FadeDuration).OnComplete(finish);
  });
}

void MetaSceneSplashController::OnLoginButtonClicked() {
  // Either kind of session counts, although the button is meant for guests: its visibility is
  // refreshed only in Awake and on a connection, so the session may have changed since.
  const bool authenticated = _serverSession != nullptr &&
                             (_serverSession->IsAuthenticatedGuest() || _serverSession->IsAuthenticatedUser());
  if (authenticated) {
    if (_saveProgressFactory != nullptr) {
      _saveProgressFactory->Create();
    } else {
      LogHelper::WriteWarning("[MetaSceneSplashController]: no save-progress popup is bound");
    }
    return;
  }
  // Without an authenticated session the player is told the network is unavailable; nothing changes.
  if (_uiMessageManager != nullptr) {
    _uiMessageManager->ShowNetworkError();
  } else {
    LogHelper::WriteWarning("[MetaSceneSplashController]: no authenticated session to save the progress of");
  }
}

void MetaSceneSplashController::SetLoginButtonVisibility() {
  // Only a guest is offered the sign-in; an account holder already has one.
  const bool guest = _serverSession != nullptr && _serverSession->IsAuthenticatedGuest();
  if (loginButtonContainer != nullptr) loginButtonContainer->SetActive(guest);
}

void MetaSceneSplashController::ShowBlackOverlay() {
  if (blackOverlay == nullptr) return;
  gui::Image& overlay = *blackOverlay;
  engine::Color color = overlay.color;
  // The template builds the overlay opaque, so its alpha goes to 0 before it is activated;
  // otherwise full black would flash up before the fade.
  color.a = 0.0f;
  overlay.color = color;
  overlay.gameObject().SetActive(true);
  gui::DOFade(overlay, 1.0f, FadeDuration);
}

void MetaSceneSplashController::HideBlackOverlay() {
  if (blackOverlay == nullptr) return;
  gui::Image* overlay = blackOverlay;
  gui::DOFade(*overlay, 0.0f, FadeDuration).OnComplete([overlay] { overlay->gameObject().SetActive(false); });
}

void MetaSceneSplashController::Wire(gui::Button& button, std::function<void()> action) {
  if (_uiEventManager != nullptr) {
    _uiEventManager->SetButtonListener(&button, std::move(action), true, ButtonDeActiveDelay);
    return;
  }
  gui::Button* pressed = &button;
  // The button is blocked before the action runs and released by a delayed call. With a delay of
  // 0.5 seconds, a second press after 0.3 seconds does nothing, while one after 0.6 seconds runs
  // the action again.
  button.onClick.Add([pressed, action = std::move(action)] {
    pressed->interactable = false;
    tween::DelayedCall(ButtonDeActiveDelay, [pressed] { pressed->interactable = true; }).SetTarget(pressed);
    action();
  });
}

}  // namespace tilvane::app
