// The shared life of a popup, on the popup's root beside its PopupController:
//
//   Entering  when it starts: the close button is wired (a tap blocks every wired button for 0.5 s), the
//             popup takes the event hub's single Back action, and the group fades in with the popup sound.
//   Open      the entrance is done: the backdrop closes the popup on a tap, OnEnterComplete runs, CanClose
//             becomes true and the Back key may close it (not while ignored, nor while a map tutorial runs).
//   Closing   OnClose: the backdrop goes, hook OnClose, Closed, the exit fade; further closes are ignored.
//   Gone      the exit is done: the object is destroyed at the end of the frame, hook OnCloseComplete,
//             CloseCompleted, IsClosing false. Listeners of CloseCompleted may open the next popup.
//
// Nothing hands the Back action back when a popup closes: the Back key acts on the popup started last, and
// once that one has closed it closes nothing until another starts. Main thread only.
#pragma once
#include "platform/core/Event.h"
#include "platform/di/IInjectable.h"
#include "platform/engine/Component.h"
#include "platform/tween/Tween.h"

namespace tilvane::app {
struct UIAnimationsConfig;
}
namespace tilvane::gui {
class Button;
class CanvasGroup;
}  // namespace tilvane::gui

namespace tilvane::ui {

class BlurBackdrop;
class IMapTutorialState;
class PopupController;
class UIEffectManager;
class UIEventManager;

class PopupUIController : public engine::Component, public di::IInjectable {
 public:
  void Inject(di::Injector& in) override;

  // Set by the template. The group is required: every fade drives its alpha.
  bool IsCameraOverlay = false;
  gui::CanvasGroup* CanvasGroup = nullptr;
  gui::Button* _closeButton = nullptr;

  virtual void OnClose();
  virtual void OnOpen();

  void DisableBackButton() { _ignoreBackButton = true; }
  void EnableBackButton() { _ignoreBackButton = false; }
  // Hide the popup for a while and bring it back; neither changes CanClose, IsClosing or the events.
  void FadeOut();
  void FadeIn();

  bool CanClose() const { return _canClose; }
  bool IsClosing() const { return _isClosing; }
  void SetIsClosing(bool value) { _isClosing = value; }
  PopupController* PopupControllerInterface() const { return _popupControllerInterface; }

  core::Event<> Closed;
  core::Event<> CloseCompleted;

 protected:
  void Awake() override;
  void Start() override;

 private:
  void DimWhatIsBehind();
  void OnBackPressed();
  void OnEntranceComplete();
  void OnExitComplete();
  void Fade(float alpha, bool interactable);

  IMapTutorialState* _metaSceneData = nullptr;
  UIEventManager* _uiEventManager = nullptr;
  app::UIAnimationsConfig* _uiAnimationsConfig = nullptr;
  UIEffectManager* _uiEffectManager = nullptr;

  PopupController* _popupControllerInterface = nullptr;
  BlurBackdrop* _backdrop = nullptr;
  bool _backdropCloses = true;
  bool _canClose = false;
  bool _ignoreBackButton = false;
  bool _isClosing = false;
  bool _isClosed = false;  // the close has completed: the object goes at the end of the frame
  tween::Tween _fade;
};

}  // namespace tilvane::ui
