// The offer to play a lost level again: its number and a play-again button. Play again leads to the retry,
// which opens the pre-level popup once more; closing it otherwise goes back to the map.
#pragma once
#include "platform/di/IInjectable.h"
#include "platform/di/PlaceholderFactory.h"
#include "ui/kit/PopupController.h"

namespace tilvane::gui {
class Button;
class Text;
}  // namespace tilvane::gui
namespace tilvane::ui {
class UIEventManager;
}

namespace tilvane::level {

class CoreSceneStateManager;

class PreRetryPopupController : public ui::PopupController, public di::IInjectable {
 public:
  class Factory : public di::PlaceholderFactory<PreRetryPopupController*> {};

  void Inject(di::Injector& in) override;

  // Set by the template.
  gui::Text* levelNumberText = nullptr;
  gui::Button* playAgainButton = nullptr;

  int LevelNumber() const { return _levelNumber; }
  void OnPlayAgainClick();

  void OnEnterComplete() override {}
  void OnClose() override {}
  void OnCloseComplete() override;

 protected:
  void Start() override;

 private:
  CoreSceneStateManager* _coreSceneStateManager = nullptr;
  ui::UIEventManager* _uiEventManager = nullptr;
  int _levelNumber = 0;
  bool _playAgain = false;
};

}  // namespace tilvane::level
